# What the install and the uninstall both need of a record: its lines and the paths they name.
#
# Paths here may hold any character but a line break: a prefix may hold spaces, brackets, glob
# characters, quotes or backslashes. So a path is never a CMake list element (a "[" without its "]"
# would join elements, a ";" split one), never a glob and never a pattern: records are text walked a
# line at a time, paths are compared as strings, and commands get each path as one argument.
#
# A record, written by the install inside its prefix, in this order:
#   zarvo-chess install record 1
#   prefix <the absolute prefix>
#   link <SHA-256 of its target> <path>   a link below the prefix that the install went through
#   aside <suffix> <path>                 the user's own file at an installed path, set aside at
#                                         <path><suffix> (".yours" or ".yours.N") before the install
#   file <SHA-256 of its content> <path>  an installed file
#   folder <path>                         a folder the install created
#   end of record
# A record without its last line was cut short.

# Included from install scripts and from the uninstall script, which run with no project's policies.
cmake_policy(VERSION 3.25)

set(zarvo_record_header "zarvo-chess install record 1")
set(zarvo_record_trailer "end of record")

# Takes the first line off the text in the variable <text> into <line>.
macro(zarvo_pop_line text line)
  string(FIND "${${text}}" "\n" zarvo_line_end)
  if(zarvo_line_end EQUAL -1)
    set(${line} "${${text}}")
    set(${text} "")
  else()
    string(SUBSTRING "${${text}}" 0 ${zarvo_line_end} ${line})
    math(EXPR zarvo_line_end "${zarvo_line_end} + 1")
    string(SUBSTRING "${${text}}" ${zarvo_line_end} -1 ${text})
  endif()
endmacro()

# Whether <path> lies strictly under <prefix> by its spelling alone: it begins with the prefix and a
# slash, and no step after that is empty, "." or "..", so nothing in it leads back out.
function(zarvo_is_under path prefix out)
  set(${out} FALSE PARENT_SCOPE)
  string(LENGTH "${prefix}/" head_length)
  string(LENGTH "${path}" length)
  if(length LESS_EQUAL head_length)
    return()
  endif()
  string(SUBSTRING "${path}" 0 ${head_length} head)
  string(SUBSTRING "${path}" ${head_length} -1 rest)
  if(head STREQUAL "${prefix}/" AND NOT "/${rest}/" MATCHES "/(\\.\\.?)?/")
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The steps from just below <prefix> down to <path>, itself included, one a line.
function(zarvo_steps_below path prefix out)
  string(LENGTH "${prefix}/" head_length)
  string(SUBSTRING "${path}" ${head_length} -1 rest)
  set(step "${prefix}")
  set(steps "")
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "/" slash)
    if(slash EQUAL -1)
      set(name "${rest}")
      set(rest "")
    else()
      string(SUBSTRING "${rest}" 0 ${slash} name)
      math(EXPR slash "${slash} + 1")
      string(SUBSTRING "${rest}" ${slash} -1 rest)
    endif()
    set(step "${step}/${name}")
    string(APPEND steps "${step}\n")
  endwhile()
  set(${out} "${steps}" PARENT_SCOPE)
endfunction()

# A link's line as the record holds it: its target by checksum, so that any target text fits.
function(zarvo_link_line link out)
  file(READ_SYMLINK "${link}" target)
  string(SHA256 sum "${target}")
  set(${out} "link ${sum} ${link}" PARENT_SCOPE)
endfunction()

# The first step below <prefix> on the way to <path> that is a link the install did not go through:
# one missing from <links> (link lines, each framed by line breaks) or leading elsewhere now. Empty
# when there is none. With WITH_END, <path> itself is a step; a file or folder that is now a link
# is no longer what the install put there.
function(zarvo_new_link_on_the_way path prefix links out)
  cmake_parse_arguments(PARSE_ARGV 4 ARG "WITH_END" "" "")
  zarvo_steps_below("${path}" "${prefix}" steps)
  set(${out} "" PARENT_SCOPE)
  while(NOT steps STREQUAL "")
    zarvo_pop_line(steps step)
    if(step STREQUAL path AND NOT ARG_WITH_END)
      return()
    endif()
    if(IS_SYMLINK "${step}")
      zarvo_link_line("${step}" line)
      string(FIND "${links}" "\n${line}\n" known)
      if(known EQUAL -1 OR step STREQUAL path)
        set(${out} "${step}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endwhile()
endfunction()

# Reads one line of a record of <prefix> into <kind> (file, folder, link, aside, or bad with the
# reason in <path>), <sum> (an aside's suffix) and <path>. A file, a link or an aside must lie under
# the prefix; a folder may be the prefix itself or one of the folders above it, which the install
# may have made on its way to the prefix.
function(zarvo_read_record_line line prefix kind sum path)
  set(${kind} bad PARENT_SCOPE)
  set(${sum} "" PARENT_SCOPE)
  if(line MATCHES "^(file|link) ([0-9a-f][0-9a-f]*) (.*)$")
    set(found_kind ${CMAKE_MATCH_1})
    set(found_sum ${CMAKE_MATCH_2})
    set(found_path "${CMAKE_MATCH_3}")
    string(LENGTH "${found_sum}" sum_length)
    zarvo_is_under("${found_path}" "${prefix}" under)
    if(NOT sum_length EQUAL 64)
      set(${path} "its checksum is cut short" PARENT_SCOPE)
    elseif(NOT under)
      set(${path} "it names a path outside ${prefix}" PARENT_SCOPE)
    else()
      set(${kind} ${found_kind} PARENT_SCOPE)
      set(${sum} ${found_sum} PARENT_SCOPE)
      set(${path} "${found_path}" PARENT_SCOPE)
    endif()
  elseif(line MATCHES "^aside (\\.yours(\\.[0-9]+)?) (.*)$")
    set(found_suffix "${CMAKE_MATCH_1}")
    set(found_path "${CMAKE_MATCH_3}")
    zarvo_is_under("${found_path}" "${prefix}" under)
    if(under)
      set(${kind} aside PARENT_SCOPE)
      set(${sum} "${found_suffix}" PARENT_SCOPE)
      set(${path} "${found_path}" PARENT_SCOPE)
    else()
      set(${path} "it names a path outside ${prefix}" PARENT_SCOPE)
    endif()
  elseif(line MATCHES "^folder (.*)$")
    set(found_path "${CMAKE_MATCH_1}")
    zarvo_is_under("${found_path}" "${prefix}" under)
    zarvo_is_under("${prefix}" "${found_path}" above)
    if(found_path STREQUAL prefix OR under OR (above AND IS_ABSOLUTE "${found_path}"))
      set(${kind} folder PARENT_SCOPE)
      set(${path} "${found_path}" PARENT_SCOPE)
    else()
      set(${path} "it names a folder that is neither in nor above ${prefix}" PARENT_SCOPE)
    endif()
  else()
    set(${path} "it is no record line" PARENT_SCOPE)
  endif()
endfunction()

# The user id of this process, and of the owner of <path>.
function(zarvo_user_id out)
  execute_process(COMMAND id -u OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${id}" PARENT_SCOPE)
endfunction()
function(zarvo_owner_id path out)
  execute_process(COMMAND stat -c %u -- "${path}" OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${id}" PARENT_SCOPE)
endfunction()

# Checks the record file <record> of <prefix> before it is read: a regular file of this user's,
# reached through no link that it does not list itself. Sets <text> to the record's text after its
# prefix line, or <problem> to why it cannot be trusted.
function(zarvo_open_record record prefix text problem)
  set(${text} "" PARENT_SCOPE)
  set(${problem} "" PARENT_SCOPE)
  zarvo_user_id(me)
  zarvo_owner_id("${record}" owner)
  if(IS_SYMLINK "${record}" OR IS_DIRECTORY "${record}")
    set(${problem} "the record ${record} is not a plain file" PARENT_SCOPE)
    return()
  elseif(NOT owner STREQUAL me)
    set(${problem} "the record ${record} belongs to another user (id ${owner}): run the uninstall as that user"
        PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND stat -c %a -- "${record}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode MATCHES "[0-7]*[0145][0145]$")
    set(${problem} "the record ${record} can be written by other users than its owner (mode ${mode})" PARENT_SCOPE)
    return()
  endif()
  file(READ "${record}" content)
  zarvo_pop_line(content header)
  zarvo_pop_line(content prefix_line)
  if(NOT header STREQUAL zarvo_record_header OR NOT prefix_line STREQUAL "prefix ${prefix}")
    set(${problem} "${record} is no record of an install to ${prefix}" PARENT_SCOPE)
    return()
  endif()
  set(links "\n")
  set(rest "${content}")
  while(NOT rest STREQUAL "")
    zarvo_pop_line(rest line)
    if(line MATCHES "^link ")
      string(APPEND links "${line}\n")
    endif()
  endwhile()
  zarvo_new_link_on_the_way("${record}" "${prefix}" "${links}" link WITH_END)
  if(NOT link STREQUAL "")
    set(${problem} "the record ${record} is reached through a link made after the install: ${link}" PARENT_SCOPE)
    return()
  endif()
  set(${text} "${content}" PARENT_SCOPE)
endfunction()
