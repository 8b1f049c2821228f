// The Oracle pluggable database kit told as data: the container database and its pluggable
// databases on the required step, the tag and switchback type (on every edition) after them.
import type { KitShape } from '../shape';
import { PDB_ID } from './pdbRules';

export const PDB_SHAPE: KitShape = {
  id: PDB_ID,
  name: 'Oracle Pluggable Database',
  domId: 'pdb',
  create: {
    heading: 'Pdb_CreateMessage',
    optionsHeading: 'Pdb_CreateOptionMessage',
    confirmHeading: 'Pdb_ConfirmMessage',
    required: [
      { name: 'sid', kind: 'list', label: 'Pdb_SID', tip: 'Pdb_Tips_SID', choices: 'template', query: [], emptyKey: 'Pdb_NoSidChoices' },
      // A changed SID empties the chosen databases and reloads them.
      { name: 'pdb', kind: 'multi', label: 'Pdb_PDB', tip: 'Pdb_Tips_PDB', choices: 'template', query: ['sid'], preselect: 'none', emptyKey: 'Pdb_NoPdbChoices' },
    ],
    tagQuery: ['sid'],
    tagTip: 'Pdb_Tips_ResourceTag',
    switchbackOnSolo: true,
  },
  extend: { tagReadOnly: true, alwaysValidate: true, tagTip: 'Pdb_Tips_PdbResourceTagExtend' },
  panel: { header: 'Pdb_Configuration', rows: [] },
};
