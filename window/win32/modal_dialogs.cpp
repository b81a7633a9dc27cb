#include "window/win32/modal_dialogs.h"

#include "window/win32/wide_text.h"

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <stdexcept>
#include <vector>

namespace trmap::win32 {

namespace {

// Room for a long path (\\?\ and 32 767 characters), not only MAX_PATH.
constexpr std::size_t FileNameRoom = 32768;

} // namespace

void ModalDialogs::ShowErrorBox(std::string_view caption, std::string_view text) {
    ::MessageBoxW(Owner, Wide(text).c_str(), Wide(caption).c_str(),
                  MB_OK | MB_ICONERROR | MB_APPLMODAL);
}

form::YesNoCancel ModalDialogs::AskYesNoCancel(std::string_view caption, std::string_view text) {
    switch (::MessageBoxW(Owner, Wide(text).c_str(), Wide(caption).c_str(),
                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1 | MB_APPLMODAL)) {
    case IDYES:
        return form::YesNoCancel::Yes;
    case IDNO:
        return form::YesNoCancel::No;
    default:
        return form::YesNoCancel::Cancel;
    }
}

std::optional<std::string> ModalDialogs::AskSaveFileName(std::string_view title,
                                                         std::string_view filter,
                                                         std::string_view defaultSuffix) {
    const std::wstring wideTitle = Wide(title);
    const std::wstring wideFilter = SaveDialogFilter(filter);
    const std::wstring suffix = Wide(defaultSuffix);
    std::vector<wchar_t> name(FileNameRoom, L'\0');

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Owner;
    dialog.lpstrFilter = wideFilter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrTitle = wideTitle.c_str();
    dialog.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
    // No question about an existing file: the form asks it, offering to add to the file. The
    // working directory stays where it was: the fallback file of a cancelled dialog is relative
    // to it.
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                   OFN_NOREADONLYRETURN;
    if (!::GetSaveFileNameW(&dialog)) {
        const DWORD error = ::CommDlgExtendedError();
        if (error == 0) {
            return std::nullopt;
        }
        throw std::runtime_error("Dialog pro výběr souboru selhal (chyba " +
                                 std::to_string(error) + ").");
    }
    return Utf8(name.data());
}

std::string ModalDialogs::DocumentsFolder() const {
    wchar_t* folder = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder);
    std::string utf8 = SUCCEEDED(result) && folder != nullptr ? Utf8(folder) : std::string();
    ::CoTaskMemFree(folder);
    return utf8;
}

std::string LocaleSettings::DecimalSeparator() const {
    wchar_t separator[8] = {};
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                          static_cast<int>(std::size(separator))) == 0) {
        return ".";
    }
    return Utf8(separator);
}

std::wstring SaveDialogFilter(std::string_view filter) {
    const std::wstring name = Wide(filter);
    std::wstring patterns = L"*.*";
    const auto open = name.rfind(L'(');
    const auto close = name.rfind(L')');
    if (open != std::wstring::npos && close != std::wstring::npos && open < close) {
        patterns = name.substr(open + 1, close - open - 1);
        for (wchar_t& character : patterns) {
            if (character == L' ') {
                character = L';';
            }
        }
    }
    std::wstring joined = name;
    joined += L'\0';
    joined += patterns;
    joined += L'\0';
    joined += L'\0';
    return joined;
}

} // namespace trmap::win32
