# Run when installing (cmake --install, cpack): writes the desktop entry for
# the prefix it is installed under. Set by install.cmake: velmora_template,
# velmora_bindir, velmora_home, velmora_appsdir.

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

# Written where it is installed, under DESTDIR as file(INSTALL) would, and
# listed in the install manifest like the other files.
get_filename_component(entry_name "${velmora_template}" NAME_WLE)
set(entry "${CMAKE_INSTALL_PREFIX}/${velmora_appsdir}/${entry_name}")
file(READ "${velmora_template}" content)
string(CONFIGURE "${content}" content @ONLY)
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
file(WRITE "$ENV{DESTDIR}${entry}" "${content}")
file(CHMOD "$ENV{DESTDIR}${entry}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
