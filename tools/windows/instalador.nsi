; The Velmora installer for Windows (NSIS), made by tools/windows/empacotar.sh:
;   makensis -DVERSAO=1.0.0 -DORIGEM=<folder to install> -DMONTAGEM=<its parent> -DSAIDA=<exe> ...
; Shows the GPL, then installs for the user (in his Programs folder) or for every user of the
; machine (in Program Files), with a Start-menu entry "Velmora", a desktop shortcut when asked
; for, and an uninstaller. The data stays where the program keeps it (C:\Velmora, or Velmora in
; the user's documents): the uninstaller removes only the files it installed.
; Before it writes a file it checks that Velmora is not running (the program holds the named
; mutex VelmoraEmExecucao while it runs), says which version is installed and that it will be
; updated, and warns when Velmora is installed the other way (for every user against for this
; user alone), which would leave two entries in the Start menu and in Programs and Features.
; A silent installation: velmora-<versão>-instalador.exe /S [/CurrentUser | /AllUsers]; it ends
; with exit code 2, having written nothing, over a running copy or over the other way. The
; uninstaller, too, removes nothing while Velmora runs.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define NOME "Velmora"
!define CHAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define MUTEX "VelmoraEmExecucao"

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
!include LogicLib.nsh
!include FileFunc.nsh

!define MUI_ICON "${MONTAGEM}\velmora.ico"
!define MUI_UNICON "${MONTAGEM}\velmora.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"

Var VersaoInstalada
Var TextoDaPasta

!insertmacro MUI_PAGE_LICENSE "${ORIGEM}\COPYING.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_COMPONENTS
!define MUI_PAGE_CUSTOMFUNCTION_PRE AntesDaPasta
!define MUI_DIRECTORYPAGE_TEXT_TOP "$TextoDaPasta"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

; The installer's own version resource (File Properties, Details).
VIProductVersion "${VERSAO}.0"
VIFileVersion "${VERSAO}.0"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductName" "${NOME}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "ProductVersion" "${VERSAO}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileVersion" "${VERSAO}"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "CompanyName" "Equipe Velmora"
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "LegalCopyright" "© 2026 Equipe Velmora. Licença GNU GPL versão 3 ou posterior."
VIAddVersionKey /LANG=${LANG_PORTUGUESEBR} "FileDescription" "Instalador do Velmora ${VERSAO}"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
  ; Velmora open: nothing is removed (a file in use would stop the uninstaller half-way).
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${MUTEX}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_OK|MB_ICONEXCLAMATION "O Velmora está aberto neste computador. Feche-o e desinstale de novo." /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}
FunctionEnd

; The version installed the way chosen (SHCTX: the user's or the machine's), in $VersaoInstalada.
Function LerVersaoInstalada
  ReadRegStr $VersaoInstalada SHCTX "${CHAVE_DESINSTALAR}" "DisplayVersion"
FunctionEnd

; Warns when Velmora is installed the other way; "Não" (the default, and a silent run) ends the
; installer with nothing written.
Function ConferirOutroModo
  ${If} $MultiUser.InstallMode == "AllUsers"
    ReadRegStr $0 HKCU "${CHAVE_DESINSTALAR}" "DisplayVersion"
    StrCpy $1 "só para o seu usuário"
    StrCpy $2 "para todos os usuários"
  ${Else}
    ReadRegStr $0 HKLM "${CHAVE_DESINSTALAR}" "DisplayVersion"
    StrCpy $1 "para todos os usuários deste computador"
    StrCpy $2 "só para o seu usuário"
  ${EndIf}
  ${If} $0 != ""
    MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "O Velmora $0 já está instalado $1. Instalá-lo também $2 deixaria duas entradas Velmora no menu Iniciar e em Programas e Recursos.$\r$\n$\r$\nO melhor é desinstalar aquela cópia antes, ou instalar do mesmo modo que ela.$\r$\n$\r$\nDeseja instalar assim mesmo?" /SD IDNO IDYES continuar
    SetErrorLevel 2
    Quit
    continuar:
  ${EndIf}
FunctionEnd

; Velmora open (this installer would stop half-way at a file in use): asks to close it.
Function ConferirProgramaAberto
  aberto:
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${MUTEX}") p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "O Velmora está aberto neste computador. Feche-o (o botão Sair da janela principal) e clique em Repetir; Cancelar sai sem instalar nada." /SD IDCANCEL IDRETRY aberto
    SetErrorLevel 2
    Quit
  ${EndIf}
FunctionEnd

Function AntesDaPasta
  Call ConferirOutroModo
  Call LerVersaoInstalada
  ${If} $VersaoInstalada != ""
    StrCpy $TextoDaPasta "O Velmora $VersaoInstalada está instalado nesta pasta e será atualizado para a versão ${VERSAO}. Os dados não são alterados."
  ${Else}
    StrCpy $TextoDaPasta "O Velmora ${VERSAO} será instalado na pasta abaixo. Para instalá-lo em outra pasta, clique em Procurar."
  ${EndIf}
FunctionEnd

Section "Velmora" SecPrograma
  SectionIn RO
  ; A silent run shows no pages: the same checks, here.
  IfSilent 0 +2
  Call ConferirOutroModo
  Call ConferirProgramaAberto
  Call LerVersaoInstalada
  ${If} $VersaoInstalada != ""
    DetailPrint "Atualizando o Velmora $VersaoInstalada para a versão ${VERSAO}"
  ${EndIf}
  SetOutPath "$INSTDIR"
  File /r "${ORIGEM}\*.*"
  WriteUninstaller "$INSTDIR\Desinstalar.exe"
  CreateShortCut "$SMPROGRAMS\Velmora.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayName" "${NOME}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayVersion" "${VERSAO}"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "Publisher" "Equipe Velmora"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\velmora.exe"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "HelpLink" "$INSTDIR\Manual.Txt"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "ModoDeInstalacao" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "UninstallString" '"$INSTDIR\Desinstalar.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${CHAVE_DESINSTALAR}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoModify" 1
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD SHCTX "${CHAVE_DESINSTALAR}" "EstimatedSize" "$0"
SectionEnd

Section /o "Atalho na área de trabalho" SecAtalho
  CreateShortCut "$DESKTOP\Velmora.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograma} "O programa, o manual, os dados de exemplo e as licenças."
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAtalho} "Um atalho do Velmora na área de trabalho."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Section "Uninstall"
  Delete "$SMPROGRAMS\Velmora.lnk"
  Delete "$DESKTOP\Velmora.lnk"
!include "${MONTAGEM}\desinstalar.nsh"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${CHAVE_DESINSTALAR}"
SectionEnd
