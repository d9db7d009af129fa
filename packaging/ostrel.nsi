; Ostrel's Windows installer. It installs for the current user only, so it needs no administrator rights.
; makensis defines: VERSION (2.0), VERSION_QUAD (2.0.0.0), PROGRAM (the built ostrel.exe), ICON (ostrel.ico),
; WEBSITE (the maker's web address) and OUTFILE (the installer to write).
Unicode true
; The program is 64-bit only, so the installer is too.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "FileFunc.nsh"
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrel"

Name "Ostrel"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Ostrel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quillmoor"

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=1033 "ProductName" "Ostrel"
VIAddVersionKey /LANG=1033 "CompanyName" "Quillmoor"
VIAddVersionKey /LANG=1033 "FileDescription" "Ostrel ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright 2026 Quillmoor"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\ostrel.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File "/oname=ostrel.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut shows the program's own icon, which is ostrel.ico built into the .exe.
  CreateShortCut "$SMPROGRAMS\Ostrel.lnk" "$INSTDIR\ostrel.exe" "" "$INSTDIR\ostrel.exe" 0

  ; The entry in Add/Remove Programs (Apps & features) for this user.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ostrel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quillmoor"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ostrel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes what the installer made, file by file, so that nothing the user put in the folder is lost. The settings
; under HKCU\Software\Quillmoor\Ostrel stay, as they do for every Windows program, for a later install to find.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Ostrel.lnk"
  Delete "$INSTDIR\ostrel.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
