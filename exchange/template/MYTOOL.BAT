@REM mytool ひな形：選択図形をレイヤFへ移す
@echo off
goto EXE
REM #jww
REM #cd
REM #h1
REM #zw
REM #e
:EXE
start "" /wait "%~dp0mytool.exe"
