# Run when installing (cmake --install, cpack): writes the desktop entry for
# the prefix it is installed under. Set by install.cmake: velmora_template,
# velmora_stage_dir, velmora_bindir, velmora_home, velmora_appsdir.

# A desktop file escapes backslashes in every string; the Exec key also
# quotes an argument that holds anything but plain path characters, and
# doubles a percent sign.
function(velmora_desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(velmora_exec_argument out path)
  if(NOT path MATCHES "^[A-Za-z0-9_./+-]+$")
    foreach(special "\\" "\"" "`" "$")
      string(REPLACE "${special}" "\\${special}" path "${path}")
    endforeach()
    set(path "\"${path}\"")
  endif()
  string(REPLACE "%" "%%" path "${path}")
  velmora_desktop_string(path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

set(launcher "${CMAKE_INSTALL_PREFIX}/${velmora_bindir}/velmora")
velmora_exec_argument(VELMORA_EXEC "${launcher}")
velmora_desktop_string(VELMORA_LAUNCHER "${launcher}")
velmora_desktop_string(VELMORA_HOME "${CMAKE_INSTALL_PREFIX}/${velmora_home}")

# Staged per destination, so that parallel installs do not share a file.
string(MD5 stage "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
get_filename_component(entry_name "${velmora_template}" NAME_WLE)
set(entry "${velmora_stage_dir}/${stage}/${entry_name}")
configure_file("${velmora_template}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${velmora_appsdir}" TYPE FILE FILES "${entry}")
