# tessera_layer(FOLDER [LINKS lower libraries...]): src/FOLDER/*.cpp as the static library
# tessera_FOLDER. It sees the include paths of the libraries it links and of itself alone: each
# folder is reached as "FOLDER/..." through a view of its own (a folder in the build tree holding
# one link to src/FOLDER), so an include of a folder the library does not link fails to compile.
# The game, the leaderboard server and the fuzz targets build their layers with it.
set(TESSERA_LAYERS_SOURCE ${CMAKE_CURRENT_LIST_DIR})

function(tessera_layer folder)
  cmake_parse_arguments(LAYER "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${TESSERA_LAYERS_SOURCE}/${folder}/*.cpp)
  add_library(tessera_${folder} STATIC ${sources})
  set(view ${CMAKE_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${TESSERA_LAYERS_SOURCE}/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(tessera_${folder} PUBLIC ${view})
  target_link_libraries(tessera_${folder} PUBLIC ${LAYER_LINKS})
endfunction()
