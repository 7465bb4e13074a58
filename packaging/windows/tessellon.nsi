; The Windows installer: a per-user install that needs no administrator rights.
; makensis -DVERSION=<version> -DVERSION4=<a.b.c.d> -DSTAGE=<folder of the full zip> -DOUTFILE=<setup.exe>
;          -DICON=<tessellon.ico> tessellon.nsi   (tools/package.sh runs it)
;
; Installed, the program finds no data\about.txt in its working folder and keeps
; its settings, keep areas, map cache and logs in %LOCALAPPDATA%\Tessellon, which
; the uninstaller never touches; nor does it touch any world. The uninstaller
; removes exactly the files listed here, and the folder only when that leaves it
; empty.
; A 64-bit installer for a 64-bit program (and one that runs where only 64-bit
; Windows programs can, as on a Wine without its 32-bit half).
Target amd64-unicode
!include "MUI2.nsh"

Name "Tessellon ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tessellon"
InstallDirRegKey HKCU "Software\Tessellon" "InstallDir"
SetCompressor /SOLID lzma
BrandingText "Tessellon ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessellon"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\tessellon.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Tessellon"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION4}"
VIAddVersionKey "ProductName" "Tessellon"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Tessellon installer"
VIAddVersionKey "LegalCopyright" "The Tessellon developers, GPL-3.0-or-later"

Section "Tessellon"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "${STAGE}\tessellon.exe"
  File "${STAGE}\tessellon-trim.exe"
  File "${STAGE}\tessellon-db.exe"
  ; Read-only texts beside the .exe, not in a data folder: a data\about.txt in
  ; the working folder is what makes a copy portable.
  File "${STAGE}\data\about.txt"
  File "${STAGE}\data\built-blocks.txt"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\OFL.txt"
  SetOutPath "$INSTDIR\translations"
  File "${STAGE}\translations\*.qm"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tessellon.lnk" "$INSTDIR\tessellon.exe" "" "$INSTDIR\tessellon.exe" 0
  WriteRegStr HKCU "Software\Tessellon" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tessellon"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Tessellon developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tessellon.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$INSTDIR\tessellon.exe"
  Delete "$INSTDIR\tessellon-trim.exe"
  Delete "$INSTDIR\tessellon-db.exe"
  Delete "$INSTDIR\about.txt"
  Delete "$INSTDIR\built-blocks.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\OFL.txt"
  Delete "$INSTDIR\translations\qtbase_*.qm"
  RMDir "$INSTDIR\translations"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tessellon.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Tessellon"
SectionEnd
