@REM mytool ひな形：選択図形をレイヤFへ移す（無ければ指示点に印）
@echo off
goto EXE
REM #jww
REM #cd
REM #h1
REM #zw
REM #1印を付ける点を指示 (選択が無い時)
REM #e
:EXE
start "" /wait "%~dp0mytool.exe"
