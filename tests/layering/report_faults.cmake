# The end of a check over the source files: each fault on a line of its own and a failure saying how
# many "<count> <broken>", else "<held>: <count of sources> files checked".
function(report_faults faults sources broken held)
  if(faults)
    foreach(fault IN LISTS faults)
      message(NOTICE "${fault}")
    endforeach()
    list(LENGTH faults count)
    message(FATAL_ERROR "${count} ${broken}")
  endif()
  list(LENGTH sources count)
  message(STATUS "${held}: ${count} files checked")
endfunction()
