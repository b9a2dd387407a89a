# The program as a web page, built with emscripten: the same libraries, the page's console
# in platform/web/ (its HTML, CSS and JS in platform/web/page/), no SDL and no libxmp. The
# fonts and the music are made by the native build's tools (ALGORITMI_NATIVE_DATADIR) and
# copied into the site, and the page's music player comes from npm (ALGORITMI_NPM_MODULES).

set(ALGORITMI_NATIVE_DATADIR "${CMAKE_SOURCE_DIR}/build/data" CACHE PATH "The native build's data folder")
set(ALGORITMI_NPM_MODULES "${CMAKE_BINARY_DIR}/npm/node_modules" CACHE PATH "Where npm ci put the page's packages")
set(ALGORITMI_NATIVE_ICONDIR "${ALGORITMI_NATIVE_DATADIR}/../icons" CACHE PATH "The native build's icons")
set(ALGORITMI_SITE "${CMAKE_BINARY_DIR}/site")

# Exceptions are real C++ exceptions here too, and ASYNCIFY lets the program's pauses and
# key waits block as they do on the desktop while the browser goes on between them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

include_directories(${CMAKE_SOURCE_DIR})

# The page puts the data in /data, and the program starts there.
set(ALGORITMI_BUILD_DATADIR "/data")
set(ALGORITMI_INSTALL_DATADIR "/data")
set(ALGORITMI_INSTALL_BINDIR "/bin")

# The same folders as the native build; platform/ builds the page's console in place of
# SDL's, and app/ the program from app/web_main.cpp.
add_subdirectory(platform)
add_subdirectory(chart)
add_subdirectory(vector)
add_subdirectory(demos)
add_subdirectory(sound)
add_subdirectory(app)

set_target_properties(algoritmi PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ALGORITMI_SITE} SUFFIX ".js")
# The program is the most of what a first visit waits for before its menu: linked for size.
target_link_options(algoritmi PRIVATE
  -Oz
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sMODULARIZE=1 -sEXPORT_NAME=createAlgoritmi
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sINCOMING_MODULE_JS_API=canvas,preRun,print,printErr,pageEvents,onProgramEnd,playMusic,stopMusic,muteMusic,instantiateWasm,onAbort,showLesson)

# The page, its player and the data beside the program.
set(SITE_FILES
  ${CMAKE_SOURCE_DIR}/platform/web/page/index.html ${CMAKE_SOURCE_DIR}/platform/web/page/page.css ${CMAKE_SOURCE_DIR}/platform/web/page/page.js
  ${CMAKE_SOURCE_DIR}/platform/web/page/keys.js ${CMAKE_SOURCE_DIR}/platform/web/page/music.js ${CMAKE_SOURCE_DIR}/platform/web/page/program_loader.js
  ${CMAKE_SOURCE_DIR}/platform/web/page/panel.js ${CMAKE_SOURCE_DIR}/platform/web/page/panel.css ${CMAKE_SOURCE_DIR}/platform/web/page/layout.js
  ${CMAKE_SOURCE_DIR}/platform/web/page/touch.js ${CMAKE_SOURCE_DIR}/platform/web/page/link.js ${CMAKE_SOURCE_DIR}/platform/web/page/offline.js
  ${CMAKE_SOURCE_DIR}/platform/web/page/manifest.webmanifest
  ${CMAKE_SOURCE_DIR}/platform/web/page/ready_vectors.js ${CMAKE_SOURCE_DIR}/platform/web/page/other_methods.js
  ${CMAKE_SOURCE_DIR}/platform/web/page/badge.js ${CMAKE_SOURCE_DIR}/platform/web/page/exercise.js
  ${CMAKE_SOURCE_DIR}/platform/web/page/handout.js ${CMAKE_SOURCE_DIR}/platform/web/page/handout.css
  ${CMAKE_SOURCE_DIR}/platform/web/page/spoken.js ${CMAKE_SOURCE_DIR}/platform/web/page/thumb_menu.js)
set(ICON_FILES algoritmi-48.png algoritmi-192.png algoritmi-512.png algoritmi.svg)
set(DATA_FILES LITT.CHR LCOM.CHR atomix.mod circ.mod HERSHEY-FONTS.txt)
set(PLAYER_FILES chiptune3.js chiptune3.worklet.js libopenmpt.worklet.js LICENSE)
set(SITE_OUTPUTS)
foreach(file ${SITE_FILES})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${ALGORITMI_SITE}/${name} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${ALGORITMI_SITE}/${name}
                     DEPENDS ${file})
  list(APPEND SITE_OUTPUTS ${ALGORITMI_SITE}/${name})
endforeach()
foreach(name ${DATA_FILES})
  add_custom_command(OUTPUT ${ALGORITMI_SITE}/data/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${ALGORITMI_NATIVE_DATADIR}/${name} ${ALGORITMI_SITE}/data/${name}
                     DEPENDS ${ALGORITMI_NATIVE_DATADIR}/${name})
  list(APPEND SITE_OUTPUTS ${ALGORITMI_SITE}/data/${name})
endforeach()
foreach(name ${PLAYER_FILES})
  add_custom_command(OUTPUT ${ALGORITMI_SITE}/chiptune3/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${ALGORITMI_NPM_MODULES}/chiptune3/${name}
                             ${ALGORITMI_SITE}/chiptune3/${name}
                     DEPENDS ${ALGORITMI_NPM_MODULES}/chiptune3/${name})
  list(APPEND SITE_OUTPUTS ${ALGORITMI_SITE}/chiptune3/${name})
endforeach()
# The page's GIF encoder, as npm ci put it, and its licence.
foreach(name dist/gifenc.esm.js LICENSE.md)
  get_filename_component(base ${name} NAME)
  add_custom_command(OUTPUT ${ALGORITMI_SITE}/gifenc/${base}
                     COMMAND ${CMAKE_COMMAND} -E copy ${ALGORITMI_NPM_MODULES}/gifenc/${name} ${ALGORITMI_SITE}/gifenc/${base}
                     DEPENDS ${ALGORITMI_NPM_MODULES}/gifenc/${name})
  list(APPEND SITE_OUTPUTS ${ALGORITMI_SITE}/gifenc/${base})
endforeach()
foreach(name ${ICON_FILES})
  add_custom_command(OUTPUT ${ALGORITMI_SITE}/icons/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${ALGORITMI_NATIVE_ICONDIR}/${name} ${ALGORITMI_SITE}/icons/${name}
                     DEPENDS ${ALGORITMI_NATIVE_ICONDIR}/${name})
  list(APPEND SITE_OUTPUTS ${ALGORITMI_SITE}/icons/${name})
endforeach()
# The program's script and WebAssembly gzipped beside them, for the page to unpack (see
# program_loader.js): a server that sends files as they are sends a third of the bytes.
foreach(name algoritmi.js algoritmi.wasm)
  add_custom_command(OUTPUT ${ALGORITMI_SITE}/${name}.gz
                     COMMAND sh -c "gzip -9n < \"$0\" > \"$1.part\" && mv \"$1.part\" \"$1\"" ${ALGORITMI_SITE}/${name} ${ALGORITMI_SITE}/${name}.gz
                     DEPENDS algoritmi VERBATIM)
  list(APPEND SITE_OUTPUTS ${ALGORITMI_SITE}/${name}.gz)
endforeach()
# The service worker last, over every other file of the site: its version is their digest.
add_custom_command(OUTPUT ${ALGORITMI_SITE}/sw.js
                   COMMAND ${CMAKE_COMMAND} -DSITE=${ALGORITMI_SITE} -DTEMPLATE=${CMAKE_SOURCE_DIR}/platform/web/page/sw.js
                           -P ${CMAKE_SOURCE_DIR}/cmake/site_worker.cmake
                   DEPENDS ${SITE_OUTPUTS} algoritmi ${CMAKE_SOURCE_DIR}/platform/web/page/sw.js ${CMAKE_SOURCE_DIR}/cmake/site_worker.cmake)
add_custom_target(site ALL DEPENDS ${SITE_OUTPUTS} ${ALGORITMI_SITE}/sw.js)
