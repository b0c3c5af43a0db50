// Prints the holidays of Brazil and of each of its states for the years asked, as the holiday
// library installed by ./test.sh (date-holidays) gives them, one a line:
//     UF;AAAA-MM-DD;type;name      (UF empty for the country's own)
// Used by tst_feriadosreferencia only; it reads nothing but the installed library.
'use strict';
const Holidays = require('date-holidays');
const [de, ate] = process.argv.slice(2).map(Number);
const linhas = [];
const imprimir = (uf, hd) => {
    for (let ano = de; ano <= ate; ++ano)
        for (const h of hd.getHolidays(ano))
            linhas.push([uf, h.date.slice(0, 10), h.type, h.name].join(';'));
};
const pais = new Holidays('BR');
imprimir('', pais);
for (const uf of Object.keys(pais.getStates('BR')).sort()) imprimir(uf, new Holidays('BR', uf));
process.stdout.write(linhas.join('\n') + '\n');
