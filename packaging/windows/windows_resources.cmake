# Included by the top CMakeLists.txt when building for Windows.
# The Windows program's resources: icon, manifest (per-monitor DPI aware, long paths, UTF-8
# as the code page) and version, made into a resource script for each executable.
set(OSTREL_VERSION_4 "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(OSTREL_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},0,0")
set(OSTREL_MANIFEST ${PROJECT_BINARY_DIR}/windows/ostrel-editor.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/ostrel-editor.manifest.in ${OSTREL_MANIFEST} @ONLY)

# the icon, drawn from the program's SVG picture at the sizes Windows shows
find_program(OSTREL_CONVERT convert REQUIRED)
set(OSTREL_ICON ${PROJECT_BINARY_DIR}/windows/ostrel-editor.ico)
add_custom_command(OUTPUT ${OSTREL_ICON}
    COMMAND ${OSTREL_CONVERT} -background none ${PROJECT_SOURCE_DIR}/qt/icons/ostrel-editor.svg
            -define icon:auto-resize=256,48,32,16 ${OSTREL_ICON}
    DEPENDS ${PROJECT_SOURCE_DIR}/qt/icons/ostrel-editor.svg VERBATIM)
add_custom_target(ostrel_windows_icon DEPENDS ${OSTREL_ICON})

# ostrel_windows_resources(target file-name description): the resources built into target
function(ostrel_windows_resources target OSTREL_FILE_NAME OSTREL_DESCRIPTION)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/ostrel-editor.rc.in ${script} @ONLY)
    target_sources(${target} PRIVATE ${script})
    set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${OSTREL_ICON};${OSTREL_MANIFEST}")
    add_dependencies(${target} ostrel_windows_icon)
endfunction()
