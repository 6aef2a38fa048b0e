# SPDX-License-Identifier: MIT
# guide_block(GUIDE HEADING LANGUAGE RESULT): the text of the first
# ```LANGUAGE block after the first line of GUIDE that starts with HEADING
# (a heading, "## Using the library", or the opening words of a paragraph),
# for tests that build or run a guide's example as it is written.
function(guide_block guide heading language result)
  file(READ ${guide} text)
  string(FIND "\n${text}" "\n${heading}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${guide}: no line starts with '${heading}'")
  endif()
  string(SUBSTRING "${text}" ${at} -1 text)
  if(NOT text MATCHES "```${language}\n([^`]*)```")
    message(FATAL_ERROR "${guide}: no ${language} block under '${heading}'")
  endif()
  set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
