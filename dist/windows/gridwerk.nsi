; The Windows installer of Gridwerk (NSIS, Debian's nsis): for the user alone, without
; administrator rights, into %LOCALAPPDATA%\Programs\Gridwerk, with a Start menu entry and an
; uninstaller that leaves the player's backups and settings (%LOCALAPPDATA%\Gridwerk) unless
; asked to remove them. Made by scripts/windows-package:
;   makensis -DVERSION=1.5 -DSTAGE=DIR -DOUTFILE=FILE gridwerk.nsi
; STAGE holds the files of the zip (gridwerk.exe at its top).

Unicode true
; A 64-bit installer, as the programs it installs (and Wine without its 32-bit part runs it).
Target amd64-unicode
SetCompressor /SOLID lzma
; No file times in the installer: two builds of the same files are the same bytes.
SetDateSave off
RequestExecutionLevel user
ManifestDPIAware true

Name "Gridwerk ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Gridwerk"
InstallDirRegKey HKCU "Software\Gridwerk\Installer" "InstallDir"
Icon "${STAGE}\..\gridwerk.ico"
UninstallIcon "${STAGE}\..\gridwerk.ico"
ShowInstDetails show
ShowUninstDetails show

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"
!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Gridwerk"
!define MUI_ICON "${STAGE}\..\gridwerk.ico"
!define MUI_UNICON "${STAGE}\..\gridwerk.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\gridwerk.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.BackupsPage un.BackupsPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var RemoveBackups
Var RemoveBackupsBox

Section "Gridwerk"
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "Software\Gridwerk\Installer" "InstallDir" "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\Gridwerk.lnk" "$INSTDIR\gridwerk.exe" "" "$INSTDIR\gridwerk.exe" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Gridwerk ${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Gridwerk developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\gridwerk.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
    ; /REMOVEBACKUPS on the command line asks for the backups to go too (a silent uninstall).
    StrCpy $RemoveBackups 0
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/REMOVEBACKUPS" $1
    IfErrors +2
    StrCpy $RemoveBackups 1
FunctionEnd

Function un.BackupsPage
    !insertmacro MUI_HEADER_TEXT "Your backups" "Gridwerk keeps the originals of the game files it changed."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 36u "The originals of the game files Gridwerk changed, and its settings, are in $LOCALAPPDATA\Gridwerk. They stay there unless you tick the box."
    Pop $0
    ${NSD_CreateCheckbox} 0 44u 100% 12u "Also remove my backups and settings"
    Pop $RemoveBackupsBox
    nsDialogs::Show
FunctionEnd

Function un.BackupsPageLeave
    ${NSD_GetState} $RemoveBackupsBox $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $RemoveBackups 1
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Gridwerk.lnk"
    ; Only what the installer put there: a file the player added to the folder stays.
    !include "${STAGE}\..\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Gridwerk\Installer"
    DeleteRegKey /ifempty HKCU "Software\Gridwerk"
    ${If} $RemoveBackups == 1
        RMDir /r "$LOCALAPPDATA\Gridwerk"
    ${EndIf}
SectionEnd
