/*
 * Puts the form's questions to the user through Windows' own dialogs and exchanges text with the
 * clipboard. Callers pass and receive UTF-8, which is converted to UTF-16 around the system calls.
 * Both file dialogs take the same path: a FileDialog is built, the caller sets its flags, the
 * system call fills its buffer, and Answer turns the outcome into a name, nothing or an exception.
 * The boxes and file dialogs return only once the user has answered.
 */
#include "window/win32/modal_dialogs.h"

#include "support/program_error.h"
#include "window/win32/wide_text.h"

#include <commdlg.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace trmap::win32 {

namespace {

// Room for a long path (\\?\ and 32 767 characters), not only MAX_PATH.
constexpr std::size_t FileNameRoom = 32768;

// The common dialog's settings for a dialog over `owner`; its strings must outlive the call.
struct FileDialog {
    std::wstring Title;
    std::wstring Filter;
    std::wstring Suffix;
    // Both input and output: it holds the suggested name before the call and the chosen path after
    // it.
    std::vector<wchar_t> Name = std::vector<wchar_t>(FileNameRoom, L'\0');
    // Points into the members above, so an object must not be copied: the copy would still point
    // at the first one's buffers. Flags stay 0 until the caller sets them.
    OPENFILENAMEW Settings{};

    FileDialog(HWND owner, std::string_view title, std::string_view filter, std::string_view suffix,
               std::string_view name)
        : Title(Wide(title)), Filter(SaveDialogFilter(filter)), Suffix(Wide(suffix)) {
        const std::wstring wideName = Wide(name);
        // Strictly less, so that at least one of the buffer's nulls remains to end the name. A
        // longer name is left out and the dialog starts with an empty one.
        if (wideName.size() < Name.size()) {
            std::copy(wideName.begin(), wideName.end(), Name.begin());
        }
        Settings.lStructSize = sizeof Settings;
        Settings.hwndOwner = owner;
        Settings.lpstrFilter = Filter.c_str();
        Settings.nFilterIndex = 1;
        Settings.lpstrFile = Name.data();
        Settings.nMaxFile = static_cast<DWORD>(Name.size());
        Settings.lpstrTitle = Title.c_str();
        // Null, not an empty string, tells the dialog to append no suffix.
        Settings.lpstrDefExt = Suffix.empty() ? nullptr : Suffix.c_str();
    }

    // The chosen name; nothing when the user cancels.
    std::optional<std::string> Answer(BOOL shown) const {
        if (!shown) {
            // The dialog returns FALSE for a cancel and for a failure alike; only this code tells
            // them apart, 0 meaning that the user cancelled or closed it.
            const DWORD error = ::CommDlgExtendedError();
            if (error == 0) {
                return std::nullopt;
            }
            throw support::ProgramError("Dialog pro výběr souboru selhal (chyba " +
                                        std::to_string(error) + ").");
        }
        return Utf8(Name.data());
    }
};

void ShowBox(HWND owner, std::string_view caption, std::string_view text, UINT icon) {
    ::MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), MB_OK | icon | MB_APPLMODAL);
}

} // namespace

void ModalDialogs::ShowErrorBox(std::string_view caption, std::string_view text) {
    ShowBox(Owner, caption, text, MB_ICONERROR);
}

void ModalDialogs::ShowInformationBox(std::string_view caption, std::string_view text) {
    ShowBox(Owner, caption, text, MB_ICONINFORMATION);
}

form::YesNoCancel ModalDialogs::AskYesNoCancel(std::string_view caption, std::string_view text) {
    switch (::MessageBoxW(Owner, Wide(text).c_str(), Wide(caption).c_str(),
                          MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON1 | MB_APPLMODAL)) {
    case IDYES:
        return form::YesNoCancel::Yes;
    case IDNO:
        return form::YesNoCancel::No;
    // Also takes a box closed by Esc and the 0 of a box that could not be shown, so that no answer
    // ever counts as Yes or No.
    default:
        return form::YesNoCancel::Cancel;
    }
}

std::optional<form::SaveFileChoice> ModalDialogs::AskSaveFileName(std::string_view title,
                                                                  std::string_view filter,
                                                                  std::string_view defaultSuffix,
                                                                  std::string_view suggested) {
    FileDialog dialog(Owner, title, filter, defaultSuffix, suggested);
    // No question about an existing file: the form asks it, offering to add to the file. The
    // working directory stays where it was: the fallback file of a cancelled dialog is relative
    // to it.
    dialog.Settings.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                            OFN_NOREADONLYRETURN;
    // The call runs first, as the argument, so Answer already finds the path in the buffer.
    std::optional<std::string> name = dialog.Answer(::GetSaveFileNameW(&dialog.Settings));
    if (!name) {
        return std::nullopt;
    }
    // The dialog counts its filters from 1 and gives 0 for a filter of the user's own, which it
    // is not offered.
    const DWORD selected = dialog.Settings.nFilterIndex;
    // Back to an index from 0: the second filter comes as 2 and is returned as 1.
    return form::SaveFileChoice{std::move(*name),
                                selected > 0 ? static_cast<int>(selected) - 1 : 0};
}

std::optional<std::string> ModalDialogs::AskOpenFileName(std::string_view title,
                                                         std::string_view filter) {
    FileDialog dialog(Owner, title, filter, {}, {});
    // Unlike the save dialog, this one accepts only a file that exists.
    dialog.Settings.Flags =
        OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return dialog.Answer(::GetOpenFileNameW(&dialog.Settings));
}

std::string ModalDialogs::DocumentsFolder() const {
    wchar_t* folder = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder);
    // The text is copied out before the folder's memory is freed. The freeing is unconditional,
    // since the caller owns that memory even after a failure and freeing null does nothing.
    std::string utf8 = SUCCEEDED(result) && folder != nullptr ? Utf8(folder) : std::string();
    ::CoTaskMemFree(folder);
    return utf8;
}

std::string ModalDialogs::ClipboardText() const {
    // The format is checked first, so the clipboard is not opened, and needs no closing, when it
    // holds no text.
    if (!::IsClipboardFormatAvailable(CF_UNICODETEXT) || !::OpenClipboard(Owner)) {
        return {};
    }
    std::string utf8;
    // The handle stays the clipboard's: it is locked to be read, never freed, and the text has to
    // be converted before the clipboard closes.
    if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(::GlobalLock(data))) {
            utf8 = Utf8(text);
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return utf8;
}

// Lines end in CR LF on the Windows clipboard.
void ModalDialogs::SetClipboardText(std::string_view utf8) {
    std::wstring text;
    for (const wchar_t c : Wide(utf8)) {
        if (c == L'\n') {
            text += L'\r';
        }
        text += c;
    }
    // In bytes, with the closing null: "a\nb" becomes four characters with its carriage return, so
    // (4 + 1) * 2 = 10.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    // The clipboard takes only movable memory, which has to be locked to get an address. It is
    // filled before the clipboard is opened, so running out of memory leaves the old contents in
    // place.
    const HGLOBAL data = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (data == nullptr) {
        throw std::runtime_error("Pro text schránky chybí paměť.");
    }
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(::GlobalLock(data)));
    ::GlobalUnlock(data);
    if (!::OpenClipboard(Owner)) {
        ::GlobalFree(data);
        throw std::runtime_error("Schránku nelze otevřít.");
    }
    ::EmptyClipboard();
    // On success the system owns the memory and it must not be freed here; only a refused block is
    // still ours to free.
    if (::SetClipboardData(CF_UNICODETEXT, data) == nullptr) {
        ::GlobalFree(data);
    }
    ::CloseClipboard();
}

std::string LocaleSettings::DecimalSeparator() const {
    wchar_t separator[8] = {};
    // Returns 0 on failure, and the point then stands in. The text follows the user's own
    // settings, for instance a comma.
    if (::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                          static_cast<int>(std::size(separator))) == 0) {
        return ".";
    }
    return Utf8(separator);
}

// Cuts the filter at each ";;" and takes the patterns from the last pair of brackets, so a name
// may hold brackets of its own. "Text (*.txt *.csv)" keeps its full text as the name and gives
// "*.txt;*.csv".
std::wstring SaveDialogFilter(std::string_view filter) {
    std::wstring joined;
    // The last part sets start to size + 2, which ends the loop. With <=, an empty filter still
    // passes once and gives one entry with an empty name.
    for (std::size_t start = 0; start <= filter.size();) {
        std::size_t end = filter.find(";;", start);
        if (end == std::string_view::npos) {
            end = filter.size();
        }
        const std::wstring name = Wide(filter.substr(start, end - start));
        // Stands when the part has no brackets: every file is then shown.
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
        joined += name;
        // Appended as a character: a literal L"\0" would count as an empty string and add nothing.
        joined += L'\0';
        joined += patterns;
        joined += L'\0';
        start = end + 2;
    }
    joined += L'\0';
    return joined;
}

} // namespace trmap::win32
