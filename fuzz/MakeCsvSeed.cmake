# cmake -DKIND_LETTER=C -DCSV=in.csv -DOUT=seed -P MakeCsvSeed.cmake: the fuzz input of
# fuzz_csv_build is a letter choosing the kind (A am1, B am2, C am3, D am4, E aab) and the CSV.
file(READ ${CSV} content)
file(WRITE ${OUT} "${KIND_LETTER}${content}")
