# For the include check (check-includes.sh), included by project(): once the whole tree is
# configured, writes what CMake knows of the tree's targets into include-links.txt of the
# build, one record a line, its fields apart by tabs, lists apart by ";", folders named
# from the tree's root:
#   order   the tree's targets as the CMake files declare them, first to last
#   target  NAME TYPE FOLDER LINK_LIBRARIES INTERFACE_LINK_LIBRARIES SOURCES INTERFACE_SOURCES
#   alias   NAME TARGET, for each name a target links that is an ALIAS
if(NOT CMAKE_CURRENT_SOURCE_DIR STREQUAL CMAKE_SOURCE_DIR)
  return()
endif()

# Every target the tree's folders declare, folder by folder, into the variable `out`.
function(quor_tree_targets out)
  set(all "")
  set(folders "${CMAKE_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endwhile()
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

# The order of declaration. CMake sets CMAKE_PARENT_LIST_FILE whenever it enters or leaves
# a folder's CMakeLists.txt (or an included file); between two such moments one folder's
# code runs, declaring targets in the order its BUILDSYSTEM_TARGETS keeps, so the targets
# new at each moment follow those seen before.
function(quor_note_declared variable access)
  if(access STREQUAL "MODIFIED_ACCESS")
    quor_tree_targets(targets)
    get_property(declared GLOBAL PROPERTY QUOR_DECLARED)
    foreach(target IN LISTS targets)
      if(NOT target IN_LIST declared)
        set_property(GLOBAL APPEND PROPERTY QUOR_DECLARED ${target})
      endif()
    endforeach()
  endif()
endfunction()
variable_watch(CMAKE_PARENT_LIST_FILE quor_note_declared)

function(quor_write_include_links)
  quor_note_declared(CMAKE_PARENT_LIST_FILE MODIFIED_ACCESS)
  get_property(declared GLOBAL PROPERTY QUOR_DECLARED)
  set(lines "order\t${declared}\n")
  set(aliases "")
  foreach(target IN LISTS declared)
    get_target_property(type ${target} TYPE)
    get_target_property(folder ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${folder}")
    set(fields "")
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES SOURCES INTERFACE_SOURCES)
      get_target_property(value ${target} ${property})
      if(NOT value)
        set(value "")
      endif()
      string(APPEND fields "\t${value}")
      if(property MATCHES "LINK_LIBRARIES")
        foreach(item IN LISTS value)
          if(NOT item MATCHES "[$]<" AND TARGET "${item}")
            get_target_property(aliased "${item}" ALIASED_TARGET)
            if(aliased)
              list(APPEND aliases "alias\t${item}\t${aliased}\n")
            endif()
          endif()
        endforeach()
      endif()
    endforeach()
    string(APPEND lines "target\t${target}\t${type}\t${folder}${fields}\n")
  endforeach()
  list(REMOVE_DUPLICATES aliases)
  string(JOIN "" aliases ${aliases})
  file(WRITE "${CMAKE_BINARY_DIR}/include-links.txt" "${lines}${aliases}")
endfunction()
cmake_language(DEFER CALL quor_write_include_links)
