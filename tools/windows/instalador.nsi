; The Velmora installer for Windows (NSIS), made by tools/windows/empacotar.sh:
;   makensis -DVERSAO=0.1 -DORIGEM=<folder to install> -DMONTAGEM=<its parent> -DSAIDA=<exe> ...
; Installs for the user (in his Programs folder) or for every user of the machine (in Program
; Files), with a Start-menu entry "Velmora" and an uninstaller. The data stays where the
; program keeps it (C:\Velmora, or Velmora in the user's documents): the uninstaller removes
; only the files it installed.
; A silent installation: velmora-<versão>-instalador.exe /S [/CurrentUser | /AllUsers].

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define NOME "Velmora"
!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"

Name "${NOME}"
OutFile "${SAIDA}"
BrandingText "${NOME} ${VERSAO}"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Velmora"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CHAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "ModoDeInstalacao"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CHAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${MONTAGEM}\velmora.ico"
!define MUI_UNICON "${MONTAGEM}\velmora.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Velmora"
  SetOutPath "$INSTDIR"
  File /r "${ORIGEM}\*.*"
  WriteUninstaller "$INSTDIR\Desinstalar.exe"
  CreateShortCut "$SMPROGRAMS\Velmora.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayName" "${NOME}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "Publisher" "${NOME}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\velmora.exe"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "ModoDeInstalacao" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\Desinstalar.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Velmora.lnk"
!include "${MONTAGEM}\desinstalar.nsh"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${CHAVE_DESINSTALAR}"
SectionEnd
