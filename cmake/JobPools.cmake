# Compiler processes are bounded by memory, not only by cores: the heaviest sanitized test file takes
# about 1.7 GB in cc1plus at the sanitized build's -O1 -g1 (1.2 GB without sanitizers;
# tools/heaviest-units.py measures them), so cores + 2 of them run a 24 GB machine out of memory and the
# kernel kills the build. Ninja runs the compile and link steps in pools sized from the machine's memory
# when the build is configured.
set(BW_COMPILE_JOBS 0 CACHE STRING "How many compiler processes run at once; 0 sizes it from memory")
set(bw_compile_jobs ${BW_COMPILE_JOBS})
if(bw_compile_jobs LESS_EQUAL 0)
  cmake_host_system_information(RESULT bw_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
  cmake_host_system_information(RESULT bw_cores QUERY NUMBER_OF_LOGICAL_CORES)
  if(BW_SANITIZE)
    set(bw_compile_mb 1800)
  else()
    set(bw_compile_mb 1300)
  endif()
  # Two gigabytes stay for the rest of the machine and the linker.
  math(EXPR bw_compile_jobs "(${bw_memory_mb} - 2048) / ${bw_compile_mb}")
  if(bw_compile_jobs GREATER bw_cores)
    set(bw_compile_jobs ${bw_cores})
  elseif(bw_compile_jobs LESS 1)
    set(bw_compile_jobs 1)
  endif()
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS bw_compile=${bw_compile_jobs} bw_link=2)
set(CMAKE_JOB_POOL_COMPILE bw_compile)
set(CMAKE_JOB_POOL_LINK bw_link)
message(STATUS "Compile jobs: ${bw_compile_jobs}")
