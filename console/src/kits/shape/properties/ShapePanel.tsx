// The properties panel of a kit told as data: a header, then one row per property with its label,
// information tip and value. A record of another kit is shown as it came, as JSON text.
import Paper from '@mui/material/Paper';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import type { ReactNode } from 'react';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { text, valueAt } from '../shapeRules';
import type { ArkId } from '../../../operations/kitform/types';
import type { KitShape, ShapePanelRow } from '../types';

export const isKitRecord = (id: ArkId, properties: Record<string, unknown> | undefined): boolean => {
  const arkId = properties?.ark_id as Partial<ArkId> | undefined;
  return arkId?.arkApp === id.arkApp && arkId?.arkType === id.arkType;
};

/** The record of another kit, shown as JSON text under "UnexpectedProperties". */
export function UnexpectedProperties({ properties }: { properties: Record<string, unknown> }) {
  return (
    <Paper variant="outlined" id="unexpectedProperties" sx={{ p: 1 }}>
      <Typography sx={{ fontWeight: 'bold' }}><Message id="UnexpectedProperties" /></Typography>
      <Typography component="pre" sx={{ whiteSpace: 'pre-wrap', wordBreak: 'break-all', fontFamily: 'monospace' }}>
        {JSON.stringify(properties, null, 2)}
      </Typography>
    </Paper>
  );
}

/** One labelled row of a kit panel: label, information tip and value. */
export function PanelRow({ label, tip, tipValues, id, children }: {
  label: string; tip?: string; tipValues?: Record<string, string | number>; id: string; children: ReactNode;
}) {
  const msg = useMessageText();
  return (
    <TableRow>
      <TableCell component="th" scope="row" sx={{ width: '35%', fontWeight: 'bold' }}>
        <Message id={label} elementId={`${id}Label`} />
        {tip && (
          <Tooltip title={msg(tip, tipValues)}>
            <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg(tip, tipValues)} sx={{ ml: 0.5, verticalAlign: 'middle' }} />
          </Tooltip>
        )}
      </TableCell>
      <TableCell id={id} sx={{ wordBreak: 'break-all' }}>{children}</TableCell>
    </TableRow>
  );
}

const rowValue = (row: ShapePanelRow, properties: Record<string, unknown>, tag: string): ReactNode =>
  typeof row.value === 'string' ? text(valueAt(properties, row.value)) : row.value({ properties, tag });

const rowId = (shape: KitShape, row: ShapePanelRow) =>
  `${shape.domId}Property_${typeof row.value === 'string' ? row.value.replace(/\./g, '_') : row.label}`;

export function shapePanel(shape: KitShape) {
  function ShapePanel({ kitProperties, tag }: { kitProperties: Record<string, unknown>; tag: string }) {
    if (!shape.panel) return null;
    if (!isKitRecord(shape.id, kitProperties)) return <UnexpectedProperties properties={kitProperties} />;
    const rows = shape.panel.rows.filter((row) => row.shownWhen?.(kitProperties) ?? true);
    return (
      <Paper variant="outlined" id={`${shape.domId}Properties`} sx={{ p: 1 }}>
        <Typography variant="subtitle1" sx={{ fontWeight: 'bold' }}><Message id={shape.panel.header} elementId={`${shape.domId}PropertiesHeader`} /></Typography>
        <Table size="small">
          <TableBody>
            {rows.map((row) => (
              <PanelRow key={rowId(shape, row)} label={row.label} tip={row.tip} tipValues={row.tipValues?.(kitProperties)} id={rowId(shape, row)}>
                {rowValue(row, kitProperties, tag)}
              </PanelRow>
            ))}
          </TableBody>
        </Table>
      </Paper>
    );
  }
  return ShapePanel;
}
