# Compiles text form descriptions into a C++ source that embeds them as named resources.
# Usage: dbf_form_resources(target file.dfm...) adds the generated sources to target.
function(dbf_form_resources target)
  foreach(dfm ${ARGN})
    get_filename_component(abs ${dfm} ABSOLUTE)
    get_filename_component(stem ${dfm} NAME_WE)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${stem}_dfm.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND formc ${abs} ${out}
      DEPENDS formc ${abs}
      COMMENT "Compiling form description ${stem}.dfm"
      VERBATIM)
    target_sources(${target} PRIVATE ${out})
  endforeach()
endfunction()
