# Cross-compiling for 64-bit Windows with Debian's MinGW-w64:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(tarquela_mingw_triplet x86_64-w64-mingw32)
# The posix-threads variant of the compilers: GoogleTest needs std::mutex and
# std::thread, which the win32-threads variant of GCC 12 lacks.
set(CMAKE_C_COMPILER ${tarquela_mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tarquela_mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${tarquela_mingw_triplet}-windres)

# Headers, libraries and packages come from the Windows sysroot only, never from the
# build machine; programs (the build tools) from the build machine.
# (Appended to: Qt's toolchain file and the command line add the folders of the libraries
# built for Windows.)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${tarquela_mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The GCC, C++ and winpthread runtimes linked in, so that a program runs on a bare
# Windows (or under Wine) without the MinGW DLLs beside it. Not with Qt, whose DLLs use
# the runtimes' DLLs: the program shares them, so that one C++ runtime serves the process.
if(NOT TARQUELA_MINGW_SHARED_RUNTIMES)
    set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
endif()
