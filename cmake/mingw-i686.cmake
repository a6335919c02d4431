# Cross build of the Windows program: 32-bit, ANSI, mingw-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(PLAXINOW_MINGW_PREFIX i686-w64-mingw32)
# The posix-thread variant of the compilers: GoogleTest for the Windows side
# needs std::mutex, which the win32-thread variant lacks.
set(CMAKE_C_COMPILER ${PLAXINOW_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PLAXINOW_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PLAXINOW_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PLAXINOW_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
