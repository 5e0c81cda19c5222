# Installs the build into PREFIX (emptied first), then checks that the program, its desktop
# entry, its icon and its metainfo are where a desktop looks for them, and its manual page,
# copyright, changelog and user guide where man and a Debian system look for them; validates the entry
# and the metainfo with desktop-file-validate and appstreamcli when they are installed.
# cmake -DBUILD_DIR=<build> -DPREFIX=<folder> -DVERSION=<project version> -P check_install.cmake
foreach(variable BUILD_DIR PREFIX VERSION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not given")
    endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${result}):\n${output}")
endif()

set(app_id example.ostrel.OstrelEditor)
set(program ${PREFIX}/bin/ostrel-editor)
set(desktop_file ${PREFIX}/share/applications/${app_id}.desktop)
set(icon ${PREFIX}/share/icons/hicolor/scalable/apps/ostrel-editor.svg)
set(metainfo ${PREFIX}/share/metainfo/${app_id}.metainfo.xml)
set(manual_page ${PREFIX}/share/man/man1/ostrel-editor.1.gz)
set(docs ${PREFIX}/share/doc/ostrel-editor)
set(guide ${docs}/guide.html)
foreach(file ${program} ${desktop_file} ${icon} ${metainfo} ${manual_page} ${docs}/copyright ${docs}/changelog.gz
        ${guide} ${docs}/guide.fr.html ${docs}/guide.de.html)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# the installed program runs, without a display, and is the version built
execute_process(COMMAND ${program} --version RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output MATCHES "${VERSION}")
    message(FATAL_ERROR "${program} --version gave ${result}: ${output}${errors}")
endif()

# the guide holds its chapters and the field reference, in each language
foreach(page_and_words
        "guide.html|<html lang=\"en\">|Importing from a spreadsheet|Field reference|GSM power On duration"
        "guide.fr.html|<html lang=\"fr\">|Importer depuis un tableur|Référence des champs|Durée de mise sous tension du GSM"
        "guide.de.html|<html lang=\"de\">|Aus einer Tabellenkalkulation importieren|Feldreferenz|Einschaltdauer des GSM")
    string(REPLACE "|" ";" page_and_words "${page_and_words}")
    list(POP_FRONT page_and_words page)
    file(READ ${docs}/${page} guide_text)
    foreach(wanted IN LISTS page_and_words)
        string(FIND "${guide_text}" "${wanted}" found)
        if(found EQUAL -1)
            message(FATAL_ERROR "${docs}/${page} lacks \"${wanted}\"")
        endif()
    endforeach()
endforeach()

# "Open with" offers the program for XML files, and passes the file it was given
file(STRINGS ${desktop_file} lines)
foreach(wanted "Exec=ostrel-editor %f" "Icon=ostrel-editor" "MimeType=application/xml;text/xml;")
    list(FIND lines "${wanted}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${desktop_file} lacks the line ${wanted}")
    endif()
endforeach()

# the metainfo names the version built
file(READ ${metainfo} text)
if(NOT text MATCHES "<release version=\"${VERSION}\"")
    message(FATAL_ERROR "${metainfo} does not name the version ${VERSION}")
endif()

# the manual page is compressed with gzip, and is the page of ostrel-editor(1)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
execute_process(COMMAND ${GZIP_EXECUTABLE} -dc ${manual_page} RESULT_VARIABLE result OUTPUT_VARIABLE page
                ERROR_VARIABLE errors)
string(REGEX MATCH "\n\\.TH [^\n]*" title "\n${page}")
if(NOT result EQUAL 0 OR NOT title MATCHES "^\n\\.TH OSTREL-EDITOR 1 ")
    message(FATAL_ERROR "${manual_page} does not read as ostrel-editor(1): ${errors}${title}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_file}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR output MATCHES "error")
        message(FATAL_ERROR "desktop-file-validate ${desktop_file}:\n${output}")
    endif()
else()
    message(STATUS "desktop-file-validate is not installed: the desktop entry is not validated")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate ${metainfo}:\n${output}")
    endif()
else()
    message(STATUS "appstreamcli is not installed: the metainfo is not validated")
endif()

message(STATUS "installed and found in ${PREFIX}")
