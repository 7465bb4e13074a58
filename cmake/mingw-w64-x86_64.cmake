# Cross-builds the Qt-free core and the command-line tools for 64-bit Windows with
# Debian's MinGW-w64 (packages g++-mingw-w64-x86-64-posix and libz-mingw-w64-dev):
#
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DTESSELLON_GUI=OFF -DTESSELLON_TESTS=OFF -DTESSELLON_BENCH=OFF
#   cmake --build build-windows --target tessellon-trim
#
# With -DTESSELLON_GUI=ON -DTESSELLON_WIN_QT_PREFIX=<static Qt for Windows> it also
# builds the window program (tools/windows/build.sh --gui does both).
#
# The result is one static .exe that needs no MinGW DLLs beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TESSELLON_MINGW_PREFIX x86_64-w64-mingw32)
# The "posix" thread model is the one whose libstdc++ has std::thread and std::mutex.
find_program(CMAKE_C_COMPILER NAMES ${TESSELLON_MINGW_PREFIX}-gcc-posix ${TESSELLON_MINGW_PREFIX}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${TESSELLON_MINGW_PREFIX}-g++-posix ${TESSELLON_MINGW_PREFIX}-g++ REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${TESSELLON_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TESSELLON_MINGW_PREFIX})
# The window program links a static Qt cross-built for Windows
# (tools/windows/build-qt.sh), installed outside the MinGW root: its prefix is a
# root of its own, or Qt's package files could not find each other.
if(TESSELLON_WIN_QT_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TESSELLON_WIN_QT_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${TESSELLON_WIN_QT_PREFIX})
endif()
# Programs run on the build machine; libraries and headers must be the Windows ones,
# never the host's (a host libsnappy or libdeflate would otherwise be picked up).
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Prefer libz.a over the import library of zlib1.dll, and link the C and C++ runtimes
# and winpthread in as well, so the .exe runs on a machine with no MinGW installed.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
if(EXISTS /usr/${TESSELLON_MINGW_PREFIX}/lib/libz.a)
  set(ZLIB_LIBRARY /usr/${TESSELLON_MINGW_PREFIX}/lib/libz.a CACHE FILEPATH "static zlib for the Windows build")
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# pkg-config would answer with the host's .pc files.
set(PKG_CONFIG_EXECUTABLE "" CACHE FILEPATH "no pkg-config for the Windows build" FORCE)
