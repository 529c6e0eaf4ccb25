; The Windows installer of Tithebook, made by build.sh:
;   makensis -DVERSION=1.0 -DSTAGE=<the files to install> -DICON=<tithebook.ico>
;            -DFILES=<uninstall-files.nsh> -DOUTFILE=<Tithebook-1.0-setup.exe>
;            [-DSIGN=<sign.sh> -DSIGN_CERT=<certificate> -DSIGN_PASSWORD=<password file>] installer.nsi
; For all users when run with administrator rights, for the user alone without them (or with
; /CurrentUser); /S installs silently. The uninstaller removes the program's files and its Start
; menu entry and leaves the parish's database files and the settings alone.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tithebook"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Tithebook"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "UninstallString"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

; Signed as they are written: the uninstaller inside the installer, then the installer.
!ifdef SIGN
!uninstfinalize '"${SIGN}" "${SIGN_CERT}" "${SIGN_PASSWORD}" "%1"'
!finalize '"${SIGN}" "${SIGN_CERT}" "${SIGN_PASSWORD}" "%1"'
!endif

Name "Tithebook"
OutFile "${OUTFILE}"
BrandingText "Quillmont Tithebook Software"

VIProductVersion "${VERSION}.0.0"
VIFileVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "Tithebook"
VIAddVersionKey /LANG=1033 "CompanyName" "Quillmont Tithebook Software"
VIAddVersionKey /LANG=1033 "FileDescription" "Tithebook ${VERSION} set-up"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Quillmont Tithebook Software"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tithebook.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Tithebook"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Tithebook"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Tithebook.lnk" "$INSTDIR\tithebook.exe" "" "$INSTDIR\tithebook.exe" 0 \
    SW_SHOWNORMAL "" "Book-keeping for a parish"

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Tithebook"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Quillmont Tithebook Software"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tithebook.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Tithebook.lnk"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: a folder the user chose may hold other files.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
