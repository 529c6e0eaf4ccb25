# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (POSIX threads, so std::thread and friends work).
# TITHEBOOK_WIN_PREFIXES lists the prefixes of the libraries built for Windows (Qt, SQLite).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TITHEBOOK_WIN_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${TITHEBOOK_WIN_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
