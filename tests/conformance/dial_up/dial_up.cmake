# The Remote Access Service's conformance checks, added to the conformance
# program of the including CMakeLists.txt with the fixture of each build. On
# Windows they run against the testbed's stand-in library, whose phonebook
# and dial script the fixture writes where the stand-in reads them.
set(DIAL_UP_CHECKS_DIR ${CMAKE_CURRENT_LIST_DIR})
target_sources(conformance PRIVATE ${DIAL_UP_CHECKS_DIR}/remote_access_test.cpp)
target_include_directories(conformance PRIVATE ${DIAL_UP_CHECKS_DIR} ${CMAKE_SOURCE_DIR}/sdk95)

if(PLAXINOW_WINDOWS)
  target_sources(conformance PRIVATE ${DIAL_UP_CHECKS_DIR}/dial_up_fixture_windows.cpp
    ${CMAKE_SOURCE_DIR}/testbed/common/phonebook_store.cpp ${CMAKE_SOURCE_DIR}/testbed/common/registry_text.cpp)
  target_include_directories(conformance PRIVATE ${CMAKE_SOURCE_DIR}/testbed)
else()
  target_sources(conformance PRIVATE ${DIAL_UP_CHECKS_DIR}/dial_up_fixture_host.cpp)
endif()
