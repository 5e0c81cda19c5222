# Cross-compiling for Windows x64 with Debian's mingw-w64, posix thread model (which
# std::thread and std::mutex need). Libraries and packages are looked up only under the
# mingw sysroot and the prefixes given in OSTREL_WINDOWS_PREFIXES (Qt, TinyXML and
# GoogleTest for Windows); programs (moc, rcc, lrelease) come from the build machine.
#
# OSTREL_MINGW_CLANG=ON compiles with clang for the mingw target and links with lld, over
# the same mingw headers, libstdc++ and runtime: quicker to build, for the tests' tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(OSTREL_MINGW_TRIPLE x86_64-w64-mingw32)
set(OSTREL_MINGW_SYSROOT /usr/${OSTREL_MINGW_TRIPLE})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES OSTREL_MINGW_CLANG OSTREL_WINDOWS_PREFIXES)

if(OSTREL_MINGW_CLANG)
    file(GLOB gcc_folders LIST_DIRECTORIES true /usr/lib/gcc/${OSTREL_MINGW_TRIPLE}/*-posix)
    list(GET gcc_folders 0 gcc)
    set(CMAKE_C_COMPILER clang)
    set(CMAKE_CXX_COMPILER clang++)
    set(CMAKE_C_COMPILER_TARGET ${OSTREL_MINGW_TRIPLE})
    set(CMAKE_CXX_COMPILER_TARGET ${OSTREL_MINGW_TRIPLE})
    set(CMAKE_SYSROOT ${OSTREL_MINGW_SYSROOT})
    # clang 14 does not find the "12-posix" folder of Debian's mingw g++ by itself
    string(JOIN " " cxx_includes -nostdinc++ -isystem ${gcc}/include/c++
           -isystem ${gcc}/include/c++/${OSTREL_MINGW_TRIPLE} -isystem ${gcc}/include/c++/backward)
    set(CMAKE_CXX_FLAGS_INIT "${cxx_includes}")
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -L${gcc} -pthread")
    set(CMAKE_SHARED_LINKER_FLAGS_INIT "-fuse-ld=lld -L${gcc} -pthread")
else()
    set(CMAKE_C_COMPILER ${OSTREL_MINGW_TRIPLE}-gcc-posix)
    set(CMAKE_CXX_COMPILER ${OSTREL_MINGW_TRIPLE}-g++-posix)
endif()
set(CMAKE_RC_COMPILER ${OSTREL_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_FIND_ROOT_PATH ${OSTREL_MINGW_SYSROOT} ${OSTREL_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
