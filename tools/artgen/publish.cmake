# Moves freshly rendered files from the staging folder to where the program
# and the build look for them, touching only files whose bytes changed, so
# that nothing downstream rebuilds when the art came out the same.
#   cmake -DSTAGE=... -DDATA=... -DRESOURCES=... -DICONS=... -P publish.cmake
foreach(pair "Data;${DATA}" "resources;${RESOURCES}" "icons;${ICONS}")
  list(GET pair 0 sub)
  list(GET pair 1 dest)
  file(MAKE_DIRECTORY "${dest}")
  file(GLOB files "${STAGE}/${sub}/*")
  foreach(f ${files})
    get_filename_component(name "${f}" NAME)
    file(COPY_FILE "${f}" "${dest}/${name}" ONLY_IF_DIFFERENT)
  endforeach()
endforeach()
