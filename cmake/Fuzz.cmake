# libFuzzer targets for what outside input reaches in the host: request addresses, bridge
# messages, the byte lists of write requests and file paths. Built with clang in their own
# build folder (see `make fuzz`).
option(FK_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(NOT FK_FUZZ)
  return()
endif()

foreach(target asset_request bridge_request byte_list path_check)
  add_executable(fuzz_${target} ${PROJECT_SOURCE_DIR}/host/tests/fuzz/fuzz_${target}.cpp)
  target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(fuzz_${target} PRIVATE fk_core fk_assets)
endforeach()
