; The Windows installer, dirudevivuda-<version>-setup.exe: the files of the zip, installed for
; the current user without administrator rights into %LOCALAPPDATA%\Programs\dirudevivuda,
; a Start-menu shortcut, optionally one on the desktop, and an uninstaller registered for the
; user in "Apps & features" that removes exactly the files it installed. /S installs and
; uninstalls silently. In Czech or English, as the user chooses.
;
; tools/build-windows makes it with Debian's makensis:
;   makensis -DVERSION=0.1 -DFILE_VERSION=0.1.0.0 -DFILES=<folder> -DOUTFILE=<setup.exe> dirudevivuda.nsi
; where <folder> holds the icon, dirudevivuda.ico, install-files.nsh (SetOutPath and File
; lines for each file of the zip) and uninstall-files.nsh (a Delete line for each of those
; files, then RMDir for each of their folders, the deepest first).

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true
ManifestSupportedOS Win10

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT dirudevivuda
!define TITLE "Převod zeměpisných souřadnic"
!define PUBLISHER dirudevivuda
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define UNINSTALLER "uninstall.exe"
!define START_MENU_LINK "$SMPROGRAMS\${TITLE}.lnk"
!define DESKTOP_LINK "$DESKTOP\${TITLE}.lnk"

Name "${TITLE} ${VERSION}"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; The user's own programs folder, which needs no administrator (as per-user installs of
; Windows 10 and 11 use); a later install goes where the earlier one went.
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=0 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=0 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileVersion "${VERSION}"
VIAddVersionKey /LANG=0 FileDescription "Instalace programu ${TITLE}"
VIAddVersionKey /LANG=0 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=0 LegalCopyright "© autoři ${PRODUCT}; mřížky © ČÚZK, CC BY 4.0"

!define MUI_ICON "${FILES}/dirudevivuda.ico"
!define MUI_UNICON "${FILES}/dirudevivuda.ico"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
; The language chosen at the install is the uninstaller's too.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Installer Language"
!define MUI_LANGDLL_WINDOWTITLE "Jazyk / Language"
!define MUI_LANGDLL_INFO "Zvolte jazyk instalace. / Please choose a language."
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_TITLE_3LINES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(RunWindowText)"
!define MUI_FINISHPAGE_RUN_FUNCTION RunWindow

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "English"

LangString SectionPrograms ${LANG_CZECH} "Programy a zástupce v nabídce Start"
LangString SectionPrograms ${LANG_ENGLISH} "The programs and a Start-menu shortcut"
LangString SectionDesktop ${LANG_CZECH} "Zástupce na ploše"
LangString SectionDesktop ${LANG_ENGLISH} "Desktop shortcut"
LangString RunWindowText ${LANG_CZECH} "Spustit program"
LangString RunWindowText ${LANG_ENGLISH} "Start the program"

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; The window as from its Start-menu shortcut, in the user's Documents folder, where the export
; file goes when its dialog is cancelled.
Function RunWindow
  SetOutPath "$DOCUMENTS"
  Exec '"$INSTDIR\dirudevivuda.exe"'
FunctionEnd

Section "!$(SectionPrograms)" SecPrograms
  SectionIn RO
  !include "${FILES}/install-files.nsh"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"

  ; A shortcut's working folder is the output path when it is made: Documents, which the user
  ; can write, not the program's folder.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "${START_MENU_LINK}" "$INSTDIR\dirudevivuda.exe" "" "$INSTDIR\dirudevivuda.exe" 0
  SetOutPath "$INSTDIR"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${TITLE} (${PRODUCT})"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dirudevivuda.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Not chosen unless the user ticks it: a desktop is the user's own.
Section /o "$(SectionDesktop)" SecDesktop
  SetOutPath "$DOCUMENTS"
  CreateShortcut "${DESKTOP_LINK}" "$INSTDIR\dirudevivuda.exe" "" "$INSTDIR\dirudevivuda.exe" 0
  SetOutPath "$INSTDIR"
  ; So that the uninstaller removes this shortcut, and never one the user made.
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

; Exactly what the install put there: a file the user saved in the folder stays, and so does
; the folder then.
Section "Uninstall"
  !include "${FILES}/uninstall-files.nsh"
  Delete "$INSTDIR\${UNINSTALLER}"
  RMDir "$INSTDIR"
  Delete "${START_MENU_LINK}"
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "DesktopShortcut"
  ${If} $0 = 1
    Delete "${DESKTOP_LINK}"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
