# Fills in the AppStream metainfo once the build has taken its screenshot: the picture's width and
# height come from the PNG header (IHDR), so the listing always describes the picture it links.
#   cmake -DTEMPLATE=... -DOUTPUT=... -DSHOT=... -DSHOT_NAME=... -DVIDORA_APP_ID=... ... -P
file(READ "${SHOT}" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a")
  message(FATAL_ERROR "${SHOT} is not a PNG picture")
endif()
string(SUBSTRING "${header}" 32 8 width_hex)
string(SUBSTRING "${header}" 40 8 height_hex)
math(EXPR SHOT_WIDTH "0x${width_hex}")
math(EXPR SHOT_HEIGHT "0x${height_hex}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
