# SPDX-License-Identifier: GPL-3.0-or-later
# Windows x86_64 with Debian's mingw-w64, posix thread model (std::thread and the C++ runtime's
# locks need it; the win32 model lacks them). Used for Qt, libjpeg-turbo and Kelvaro alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KELVARO_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KELVARO_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELVARO_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KELVARO_MINGW}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${KELVARO_MINGW})
# Programs from the host; libraries and headers only from the Windows side or the prefixes given.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The Qt and libjpeg-turbo built for Windows (tools/windows/toolchain.sh), given as
# -DKELVARO_WINDOWS_PREFIX=<cache folder>; Qt's tools come from the host.
if(KELVARO_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${KELVARO_WINDOWS_PREFIX}/qt ${KELVARO_WINDOWS_PREFIX}/jpeg)
    list(APPEND CMAKE_PREFIX_PATH ${KELVARO_WINDOWS_PREFIX}/qt ${KELVARO_WINDOWS_PREFIX}/jpeg)
    set(QT_HOST_PATH /usr)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
    set(ENV{PKG_CONFIG_LIBDIR} ${KELVARO_WINDOWS_PREFIX}/jpeg/lib/pkgconfig)
    set(ENV{PKG_CONFIG_PATH} "")
endif()
