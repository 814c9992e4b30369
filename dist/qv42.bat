@REM qv42 水平寸法線の作図＋ (qv41の寸法線の外側に寸法を1つ追加)
@echo off
goto EXE
REM #jww
REM #cd
REM #h0
REM #zw
REM #zz
REM #1追加寸法線の端点を指示 (L)free (R)Read
REM #e
:EXE
start "" /wait "%~dp0qv42.exe"
