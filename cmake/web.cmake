# The web build (emscripten, scripts/build-web): finds the WebAssembly Bullet and SQLite that
# scripts/web-deps made, the way the native build finds Debian's, and links executables as page
# modules.
get_filename_component(VELDT_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(VELDT_WEB_DEPS_PREFIX ${VELDT_ROOT}/build-web-deps/prefix
    CACHE PATH "WebAssembly libraries made by scripts/web-deps")
set(VELDT_WEB_OUT ${VELDT_ROOT}/build-web CACHE PATH "The folder served to browsers")

foreach(_lib libsqlite3.a libBulletDynamics.a libBulletCollision.a libLinearMath.a)
  if(NOT EXISTS ${VELDT_WEB_DEPS_PREFIX}/lib/${_lib})
    message(FATAL_ERROR "${VELDT_WEB_DEPS_PREFIX}/lib/${_lib} is missing: run scripts/web-deps")
  endif()
endforeach()
# find_package(SQLite3), find_package(Bullet) and pkg-config's "bullet" then find these.
list(APPEND CMAKE_FIND_ROOT_PATH ${VELDT_WEB_DEPS_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${VELDT_WEB_DEPS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# The header-only libraries (stb) that the native build finds in /usr/include.
include_directories(SYSTEM ${VELDT_WEB_DEPS_PREFIX}/include)

# Debian's emscripten finds its JavaScript tools (acorn) only in Debian's node path; set it for
# every link, whoever runs the build.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_CXX_LINKER_LAUNCHER})

# The engine reports bad scene files and stores by exceptions; by default the toolchain makes a
# throw abort the whole program, so catching is switched on for every file and the link. The
# browser's own exception handling (every browser since 2022) costs a tenth less code than the
# JavaScript way, where each call that may throw goes out through a JavaScript wrapper.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# A phone downloads the module before the first menu: it is compiled and linked for size, over
# the whole program.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -flto -DNDEBUG")

# The toolchain's C++ library has coroutines only as <experimental/coroutine>
# (engine/core/coroutine.h picks it), which its compiler flags as deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# veldt_web_page(TARGET PAGE [PRELOAD FOLDER@MOUNT ...]): links the executable TARGET as the
# module of VELDT_WEB_OUT/PAGE.html (made from web/shell.html), with the page's glue, built-in
# GLFW on WebGL 2, OpenAL on WebAudio and IndexedDB persistence. PRELOAD folders are packed
# into TARGET.data and mounted at MOUNT before main runs.
function(veldt_web_page target page)
  cmake_parse_arguments(ARG "" "" "PRELOAD" ${ARGN})
  set(_web ${VELDT_ROOT}/web)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELDT_WEB_OUT})
  target_include_directories(${target} PRIVATE ${VELDT_ROOT})
  target_link_options(${target} PRIVATE
    -sUSE_GLFW=3 -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -lidbfs.js -lnodefs.js -lopenal
    "SHELL:--pre-js ${_web}/js/module.js" "SHELL:--js-library ${_web}/js/library.js")
  foreach(_folder ${ARG_PRELOAD})
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${_folder}")
    # A packed folder's time changes when web/pack-content replaces it: the package is made
    # again. (Folders made during the build are for their callers to depend on.)
    string(REGEX REPLACE "@.*$" "" _path ${_folder})
    if(EXISTS ${_path})
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${_path})
    endif()
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               ${_web}/js/module.js ${_web}/js/library.js)
  set(VELDT_MODULE_SCRIPT ${target}.js)
  configure_file(${_web}/shell.html ${VELDT_WEB_OUT}/${page}.html @ONLY)
  foreach(_script page.js resolution.js)
    configure_file(${_web}/js/${_script} ${VELDT_WEB_OUT}/${_script} COPYONLY)
  endforeach()
endfunction()
