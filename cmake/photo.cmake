# A large photograph for the picture tests and the benchmark: 4000 x 3000,
# made by ImageMagick in the build folder (a few MB, so never committed),
# once as a baseline JPEG and once as a progressive one of the same pixels.
# A fractal plasma stands in for a camera's picture: it has a photograph's
# detail and compresses like one, to 2.5 MB.
set(VELMORA_PHOTO ${CMAKE_BINARY_DIR}/photo/photo_4000x3000.jpg)
set(VELMORA_PHOTO_PROGRESSIVE ${CMAKE_BINARY_DIR}/photo/photo_4000x3000_progressive.jpg)
if(NOT TARGET velmora_photo)
  find_program(VELMORA_CONVERT NAMES convert REQUIRED)
  add_custom_command(
    OUTPUT ${VELMORA_PHOTO} ${VELMORA_PHOTO_PROGRESSIVE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/photo
    COMMAND ${VELMORA_CONVERT} -size 4000x3000 -seed 16 plasma:fractal -interlace none
      -sampling-factor 2x2 -quality 92 ${VELMORA_PHOTO}.tmp.jpg
    COMMAND ${CMAKE_COMMAND} -E rename ${VELMORA_PHOTO}.tmp.jpg ${VELMORA_PHOTO}
    COMMAND ${VELMORA_CONVERT} ${VELMORA_PHOTO} -interlace JPEG -sampling-factor 2x2 -quality 92 ${VELMORA_PHOTO_PROGRESSIVE}
    COMMENT "Making a 4000 x 3000 photograph with ImageMagick"
    VERBATIM)
  add_custom_target(velmora_photo DEPENDS ${VELMORA_PHOTO} ${VELMORA_PHOTO_PROGRESSIVE})
endif()
