# Compiled into the test binary: proves the embedding step.
STRINGTABLE
  7001 "埋め込み"
END
