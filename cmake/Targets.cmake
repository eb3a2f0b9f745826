# add_layer(NAME FOLDERS folder... [USES layer...])
# One library of every source in the folders, standing on the layers that it uses.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# add_test_suite(FOLDER library...)
# One executable of every test in the folder, named after it: platform/dos gives platform_dos_test.
# It links only the layers it names, so a layer that reaches upwards fails to link here.
function(add_test_suite folder)
    string(REPLACE "/" "_" name "${folder}_test")
    file(GLOB sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} test_main)
    target_precompile_headers(${name} REUSE_FROM test_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 180)
endfunction()
