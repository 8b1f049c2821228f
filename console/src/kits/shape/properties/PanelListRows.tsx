// Rows of a kit panel for a list property: one row per entry, only the first labelled.
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import { PanelRow } from './ShapePanel';

export function PanelListRows({ label, tip, id, entries }: { label: string; tip?: string; id: string; entries: readonly string[] }) {
  return (
    <>
      {entries.map((entry, index) => (index === 0 ? (
        <PanelRow key={entry} label={label} tip={tip} id={`${id}_0`}>{entry}</PanelRow>
      ) : (
        <TableRow key={entry}>
          <TableCell component="th" scope="row" />
          <TableCell id={`${id}_${index}`} sx={{ wordBreak: 'break-all' }}>{entry}</TableCell>
        </TableRow>
      )))}
    </>
  );
}
