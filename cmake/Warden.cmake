# Build helpers shared by every subsystem folder.

# Adds each immediate subfolder of DIR that has its own CMakeLists.txt, in name order.
function(warden_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# warden_library(NAME <target> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# A static library of every .cpp in the calling folder; headers are included
# from the source root ("engine/core/GameObject.h").
function(warden_library)
  cmake_parse_arguments(W "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Header-only so far.
    add_library(${W_NAME} INTERFACE)
    target_include_directories(${W_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${W_NAME} INTERFACE ${W_DEPS})
    return()
  endif()
  add_library(${W_NAME} STATIC ${sources})
  target_include_directories(${W_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${W_NAME} PUBLIC ${W_DEPS} PRIVATE ${W_PRIVATE_DEPS})
endfunction()

# warden_test(NAME <target> DEPS <targets>... [LABELS <labels>...])
# One GoogleTest binary of every .cpp in the calling folder, each test registered with CTest.
function(warden_test)
  cmake_parse_arguments(W "ALSO_ON_GLES" "NAME" "DEPS;LABELS;GLES_SKIPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # Every test program makes a failed assert fatal (tests/support/FatalAsserts.cpp).
  add_executable(${W_NAME} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/FatalAsserts.cpp)
  target_include_directories(${W_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${W_NAME} PRIVATE ${W_DEPS} engine_core GTest::gtest GTest::gtest_main GTest::gmock)
  set(labels unit)
  if(W_LABELS)
    set(labels ${W_LABELS})
  endif()
  # Mesa's software renderer starts a thread per core for every context; with CTest running
  # tests side by side that buries the machine, so each test draws with two.
  gtest_discover_tests(${W_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" ENVIRONMENT "WARDEN_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    ENVIRONMENT_MODIFICATION "LP_NUM_THREADS=set:2")
  # Drawing tests run a second time on an OpenGL ES context, as a phone draws (suffix ".gles");
  # GLES_SKIPS names test suites that already try both kinds themselves.
  if(W_ALSO_ON_GLES)
    list(TRANSFORM W_GLES_SKIPS APPEND ".*")
    list(JOIN W_GLES_SKIPS ":" skips)
    set(filter "*")
    if(skips)
      set(filter "-${skips}")
    endif()
    gtest_discover_tests(${W_NAME} DISCOVERY_TIMEOUT 60 TEST_SUFFIX .gles TEST_FILTER "${filter}"
      PROPERTIES LABELS "${labels}" ENVIRONMENT "WARDEN_SOURCE_DIR=${CMAKE_SOURCE_DIR};WARDEN_GLES=1"
      ENVIRONMENT_MODIFICATION "LP_NUM_THREADS=set:2")
  endif()
endfunction()
