# The modern site layout: its sources and the shared files that the build embeds.
function(quillmere_embed_asset target input name)
  get_filename_component(stem "${input}" NAME_WE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/assets/${stem}_asset.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CMAKE_CURRENT_SOURCE_DIR}/${input} -DOUTPUT=${output} -DNAME=${name}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/embed_asset.cmake
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${input}" "${CMAKE_CURRENT_SOURCE_DIR}/cmake/embed_asset.cmake"
    COMMENT "Embedding ${input}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()

target_sources(quillmere_engine PRIVATE
  html/heading_ids.cpp
  html/page_language.cpp
  html/script_string.cpp
  html/modern_site.cpp
  html/modern_page_parts.cpp
  html/modern_content_pages.cpp
  html/modern_tree_page.cpp
  html/modern_start_page.cpp
  html/modern_tree_script.cpp
  html/site_stylesheet.cpp
  html/modern_site_writer.cpp
  html/modern_text.cpp
  html/even_runs.cpp
  html/script_numbers.cpp
  html/search_fold.cpp
  html/search_docs.cpp
  html/search_text_codec.cpp
  html/search_index.cpp
  html/search_postings.cpp
  html/search_files.cpp
  html/search_index_files.cpp
)
quillmere_embed_asset(quillmere_engine html/assets/site.css kSiteStyleSheet)
quillmere_embed_asset(quillmere_engine html/assets/tree.js kTreeScript)
quillmere_embed_asset(quillmere_engine html/assets/search.js kSearchScript)
