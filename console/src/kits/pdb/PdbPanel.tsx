// The pluggable database panel: the container database, then one row per pluggable database,
// the first of them labelled.
import Paper from '@mui/material/Paper';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { PanelListRows, PanelRow, UnexpectedProperties, isKitRecord } from '../shape';
import { PDB_ID, textList } from './pdbRules';

export function PdbPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isKitRecord(PDB_ID, kitProperties)) return <UnexpectedProperties properties={kitProperties} />;
  return (
    <Paper variant="outlined" id="pdbProperties" sx={{ p: 1 }}>
      <Typography variant="subtitle1" sx={{ fontWeight: 'bold' }}><Message id="Pdb_Configuration" elementId="pdbPropertiesHeader" /></Typography>
      <Table size="small">
        <TableBody>
          <PanelRow label="Pdb_CDB_Abbreviation" tip="Pdb_CDB_AbbreviationInfo" id="pdbProperty_cdb">{String(kitProperties.cdb ?? '')}</PanelRow>
          <PanelListRows label="Pdb_PDB_Abbreviation" tip="Pdb_PDB_AbbreviationInfo" id="pdbProperty_pdb" entries={textList(kitProperties.pdb)} />
        </TableBody>
      </Table>
    </Paper>
  );
}
