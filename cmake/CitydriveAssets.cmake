# Where the game finds assets/: installed under the data folder, found by the binary relative to its
# own place, so an installed tree can be moved as a whole. Build-tree programs get a copy beside them.
set(CITYDRIVE_INSTALL_ASSETSDIR "${CMAKE_INSTALL_DATADIR}/citydrive/assets")
file(RELATIVE_PATH CITYDRIVE_ASSETS_FROM_BINARY "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/citydrive/assets")

file(GLOB_RECURSE CITYDRIVE_ASSET_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")

# citydrive_assets_beside(TARGET): a copy of assets/ in the folder TARGET's program is built in, kept
# current by the build (one copy per folder, however many programs share it).
function(citydrive_assets_beside target)
  get_target_property(dir ${target} BINARY_DIR)
  string(MD5 key "${dir}")
  string(SUBSTRING "${key}" 0 8 key)
  set(copy citydrive_assets_${key})
  if(NOT TARGET ${copy})
    set(stamp "${dir}/CMakeFiles/citydrive_assets.stamp")
    add_custom_command(OUTPUT "${stamp}"
      COMMAND "${CMAKE_COMMAND}" -E rm -rf "${dir}/assets"
      COMMAND "${CMAKE_COMMAND}" -E copy_directory "${CMAKE_SOURCE_DIR}/assets" "${dir}/assets"
      COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
      DEPENDS ${CITYDRIVE_ASSET_FILES}
      COMMENT "Copying assets/ beside the programs of ${dir}"
      VERBATIM)
    add_custom_target(${copy} DEPENDS "${stamp}")
  endif()
  add_dependencies(${target} ${copy})
endfunction()
