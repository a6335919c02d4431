# The desktop's conformance checks, added to the conformance program of the
# including CMakeLists.txt: their own resources (desktop_test.rc, compiled by
# windres in both builds) and the fixture of each build.
set(DESKTOP_CHECKS_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB DESKTOP_CHECKS CONFIGURE_DEPENDS ${DESKTOP_CHECKS_DIR}/*_test.cpp)
target_sources(conformance PRIVATE ${DESKTOP_CHECKS})
target_include_directories(conformance PRIVATE ${DESKTOP_CHECKS_DIR} ${CMAKE_CURRENT_SOURCE_DIR})

if(PLAXINOW_WINDOWS)
  target_sources(conformance PRIVATE ${DESKTOP_CHECKS_DIR}/fixture_user_windows.cpp ${DESKTOP_CHECKS_DIR}/desktop_test.rc)
  set_source_files_properties(${DESKTOP_CHECKS_DIR}/desktop_test.rc PROPERTIES
    OBJECT_DEPENDS ${DESKTOP_CHECKS_DIR}/desktop_ids.h)
  target_link_libraries(conformance PRIVATE comctl32)
else()
  find_program(DESKTOP_WINDRES i686-w64-mingw32-windres REQUIRED)
  set(DESKTOP_TEST_RES ${CMAKE_CURRENT_BINARY_DIR}/desktop_test.res)
  add_custom_command(
    OUTPUT ${DESKTOP_TEST_RES}
    COMMAND ${DESKTOP_WINDRES} -O res -I ${DESKTOP_CHECKS_DIR} ${DESKTOP_CHECKS_DIR}/desktop_test.rc ${DESKTOP_TEST_RES}
    DEPENDS ${DESKTOP_CHECKS_DIR}/desktop_test.rc ${DESKTOP_CHECKS_DIR}/desktop_ids.h
    COMMENT "Compiling the desktop checks' resources"
    VERBATIM)
  add_custom_target(desktop_test_res DEPENDS ${DESKTOP_TEST_RES})
  add_dependencies(conformance desktop_test_res)
  target_sources(conformance PRIVATE ${DESKTOP_CHECKS_DIR}/fixture_user_host.cpp)
  target_compile_definitions(conformance PRIVATE DESKTOP_TEST_RES="${DESKTOP_TEST_RES}")
endif()
