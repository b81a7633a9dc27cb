# CMake toolchain: 64-bit Windows programs cross-built on Debian with MinGW-w64's g++ (the
# posix-thread variant, for std::thread), linked statically, and run under Wine by tools/wine-run
# wherever CMake runs a built program (tests, GoogleTest's test discovery).
#
# Libraries are looked up in MinGW's own tree (/usr/x86_64-w64-mingw32: zlib) and in the
# cross-built libraries of tools/build-windows-deps: build/windows-deps of this source tree, or
# the folder named by the environment variable DIRU_WINDOWS_DEPS.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DIRU_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DIRU_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DIRU_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${DIRU_MINGW_TRIPLE}-windres)

if(DEFINED ENV{DIRU_WINDOWS_DEPS} AND NOT "$ENV{DIRU_WINDOWS_DEPS}" STREQUAL "")
  set(DIRU_WINDOWS_DEPS "$ENV{DIRU_WINDOWS_DEPS}")
else()
  get_filename_component(DIRU_WINDOWS_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/windows-deps" ABSOLUTE)
endif()
set(CMAKE_FIND_ROOT_PATH "${DIRU_WINDOWS_DEPS}" /usr/${DIRU_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No DLL beside the programs: libstdc++, libgcc and winpthread go into each .exe, which then
# needs only what every Windows has (KERNEL32, msvcrt, ...). The math library is linked in too,
# so each program's linker map with its cross reference table (<program>.exe.map) is what tells
# which of its functions our code calls (tools/check-math).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,-Map=%.map -Wl,--cref")
# MinGW's zlib comes as a DLL import library and a static one; take the static one.
set(ZLIB_USE_STATIC_LIBS ON)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run")
