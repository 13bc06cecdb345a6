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

# Embeds any file as a named resource (the program's icon), with no tool:
# the bytes are written into a generated source at configure time.
function(dbf_file_resource target name file)
  get_filename_component(abs ${file} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${abs})
  file(READ ${abs} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(MAKE_C_IDENTIFIER ${name} id)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${id}_resource.cpp)
  file(WRITE ${out}.in
"#include \"classes/Resources.h\"\n\nnamespace {\nconst uint8_t Data[] = {${bytes}};\n}\n\n[[gnu::used, gnu::retain, gnu::section(\"dbf_resources\")]] alignas(TNamedResource) const TNamedResource ${id}_Resource{\"${name}\", Data, sizeof Data};\n")
  configure_file(${out}.in ${out} COPYONLY)
  target_sources(${target} PRIVATE ${out})
endfunction()
