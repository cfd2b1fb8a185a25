; Karvelo's Windows installer, made by makensis from the folder that
; `cmake --install` fills (packaging/windows/installer.cmake):
;   makensis /DVERSION=3.1.0 /DSOURCE=<folder> /DICON=<karvelo.ico> /DOUTFILE=<setup.exe> karvelo.nsi
;
; A per-user install into %LOCALAPPDATA%\Programs\Karvelo: no administrator is ever
; asked for, so neither the installer nor the Karvelo it starts from its last page runs
; elevated (Karvelo drives a browser that runs with the user's rights), and the
; program's folder stays writable for its settings file beside the executable.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma
; The release names the file karvelo-VERSION-setup.exe. Its manifest declares the
; execution level, which turns off Windows' guessing of installers by file name, so
; the warning about names with "setup" does not apply.
!pragma warning disable 9000

!ifndef VERSION | SOURCE | ICON | OUTFILE
  !error "define VERSION, SOURCE, ICON and OUTFILE"
!endif

!define PRODUCT "Karvelo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define SETTINGS_FILE "Trenmor.ini"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "CompanyName" "Karvelo maintainers"
VIAddVersionKey "LegalCopyright" "Karvelo maintainers"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Start ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION StartKarvelo
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Started by the desktop shell, so that Karvelo runs with the shell's rights even when
; someone chose to run this installer as administrator.
Function StartKarvelo
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\karvelo.exe"'
FunctionEnd

Section "${PRODUCT}"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${SOURCE}\karvelo.exe"
  File "${SOURCE}\karvelo-advise.exe"
  File "${SOURCE}\karvelo-inspect.exe"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\karvelo.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Karvelo maintainers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\karvelo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer wrote and the settings the program wrote beside itself
; (or, had its folder been read-only, in %APPDATA%\Karvelo). RMDir without /r: a
; folder that holds files of the user's own stays, as does the per-user programs
; folder while other programs live in it.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$INSTDIR\karvelo.exe"
  Delete "$INSTDIR\karvelo-advise.exe"
  Delete "$INSTDIR\karvelo-inspect.exe"
  Delete "$INSTDIR\${SETTINGS_FILE}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  RMDir "$LOCALAPPDATA\Programs"
  Delete "$APPDATA\${PRODUCT}\${SETTINGS_FILE}"
  RMDir "$APPDATA\${PRODUCT}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
