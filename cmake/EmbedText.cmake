# Writes INPUT as a C++ string constant named SYMBOL into OUTPUT.
file(READ ${INPUT} text)
set(delimiter "FKMODTOOL_EMBED")
file(WRITE ${OUTPUT} "// Generated from ${INPUT}.\nextern const char ${SYMBOL}[];\nconst char ${SYMBOL}[] = R\"${delimiter}(${text})${delimiter}\";\n")
