# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(SET CMP0057 NEW) # IN_LIST
# The folder that is shipped for Windows, its zip and its installer, in OUT (dist/):
#   kelvaro-<version>-windows-x64/       the program as it runs where it is unpacked
#   kelvaro-<version>-windows-x64.zip
#   kelvaro-<version>-windows-x64-setup.exe
# There is no windeployqt for a cross-built Qt: the DLLs are listed here, and the list is held
# against what the binaries import, so that a DLL missing or one too many fails the build.
#   cmake -DEXE= -DQT= -DRUNTIME= -DWINPTHREAD= -DSOURCE= -DOUT= -DVERSION= -DOBJDUMP= -DSTRIP=
#         -DMAKENSIS= -P deploy.cmake

# What the program loads, beside it: Qt's modules, the compiler's runtime, and the plugins Qt
# loads by name (the platform, and JPEG for the selector's own diagram when circuit 0's file fails).
set(qt_dlls Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Svg.dll Qt6PrintSupport.dll)
set(runtime_dlls libstdc++-6.dll libgcc_s_seh-1.dll)
set(winpthread_dlls libwinpthread-1.dll)
set(plugins platforms/qwindows.dll imageformats/qjpeg.dll)
set(languages de fr es pt_BR)

set(name kelvaro-${VERSION}-windows-x64)
set(folder ${OUT}/${name})
file(REMOVE_RECURSE ${folder} ${OUT}/${name}.zip ${OUT}/${name}-setup.exe)
file(MAKE_DIRECTORY ${folder})

function(ship source destination)
    get_filename_component(dir ${folder}/${destination} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    execute_process(COMMAND ${STRIP} --strip-unneeded -o ${folder}/${destination} ${source}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot strip ${source}")
    endif()
endfunction()

ship(${EXE} kelvaro.exe)
set(shipped kelvaro.exe)
foreach(dll ${qt_dlls})
    ship(${QT}/bin/${dll} ${dll})
    list(APPEND shipped ${dll})
endforeach()
foreach(dll ${runtime_dlls})
    ship(${RUNTIME}/${dll} ${dll})
    list(APPEND shipped ${dll})
endforeach()
foreach(dll ${winpthread_dlls})
    ship(${WINPTHREAD}/${dll} ${dll})
    list(APPEND shipped ${dll})
endforeach()
foreach(plugin ${plugins})
    ship(${QT}/plugins/${plugin} ${plugin})
    list(APPEND shipped ${plugin})
endforeach()

# Every DLL a shipped binary imports is shipped or is Windows' own, and every shipped DLL is
# imported by one, or is a plugin.
set(imported)
foreach(binary ${shipped})
    execute_process(COMMAND ${OBJDUMP} -p ${folder}/${binary} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "objdump cannot read ${binary}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" names "${dump}")
    foreach(entry ${names})
        string(REGEX REPLACE "DLL Name: " "" dll "${entry}")
        list(APPEND imported ${dll})
        if(NOT EXISTS ${folder}/${dll} AND (EXISTS ${QT}/bin/${dll} OR EXISTS ${RUNTIME}/${dll}
                                             OR EXISTS ${WINPTHREAD}/${dll}))
            message(FATAL_ERROR "${binary} imports ${dll}, which is not shipped")
        endif()
    endforeach()
endforeach()
foreach(dll ${qt_dlls} ${runtime_dlls} ${winpthread_dlls})
    if(NOT dll IN_LIST imported)
        message(FATAL_ERROR "${dll} is shipped, but nothing imports it")
    endif()
endforeach()

file(WRITE ${folder}/qt.conf "[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n")
file(COPY ${SOURCE}/img/ DESTINATION ${folder}/img FILES_MATCHING PATTERN "*.jpg")
# Qt's own texts (the buttons of its dialogs); Kelvaro's are in the program.
foreach(language ${languages})
    file(COPY /usr/share/qt6/translations/qtbase_${language}.qm DESTINATION ${folder}/translations)
endforeach()
# The licence with Windows' line ends, so that Notepad shows it as it is.
file(READ ${SOURCE}/LICENSE licence)
string(REPLACE "\n" "\r\n" licence "${licence}")
file(WRITE ${folder}/LICENSE.txt "${licence}")

execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/${name}.zip --format=zip ${name}
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cannot make ${name}.zip")
endif()

# The installer installs exactly the folder's files and the uninstaller removes exactly those.
file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
list(SORT files)
set(install "")
set(uninstall "")
set(dirs "")
foreach(file ${files})
    get_filename_component(dir ${file} DIRECTORY)
    string(REPLACE "/" "\\" dir_w "${dir}")
    string(REPLACE "/" "\\" file_w "${file}")
    if(dir)
        string(APPEND install "SetOutPath \"$INSTDIR\\${dir_w}\"\n")
        list(APPEND dirs ${dir})
    else()
        string(APPEND install "SetOutPath \"$INSTDIR\"\n")
    endif()
    string(APPEND install "File \"${folder}/${file}\"\n")
    string(APPEND uninstall "Delete \"$INSTDIR\\${file_w}\"\n")
endforeach()
list(REMOVE_DUPLICATES dirs)
list(SORT dirs ORDER DESCENDING)
foreach(dir ${dirs})
    string(REPLACE "/" "\\" dir_w "${dir}")
    string(APPEND uninstall "RMDir \"$INSTDIR\\${dir_w}\"\n")
endforeach()
file(WRITE ${OUT}/${name}-install.nsh "${install}")
file(WRITE ${OUT}/${name}-uninstall.nsh "${uninstall}")
execute_process(COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DFILES=${OUT}/${name}-install.nsh
                        -DUNFILES=${OUT}/${name}-uninstall.nsh -DOUTFILE=${OUT}/${name}-setup.exe
                        -DICON=${SOURCE}/app/kelvaro.ico -DLICENCE=${folder}/LICENSE.txt
                        ${SOURCE}/packaging/windows/kelvaro.nsi
                RESULT_VARIABLE failed)
file(REMOVE ${OUT}/${name}-install.nsh ${OUT}/${name}-uninstall.nsh)
if(failed)
    message(FATAL_ERROR "makensis could not make the installer")
endif()
message(STATUS "dist/${name}.zip and dist/${name}-setup.exe")
