// The generic application's properties panel: one box per script with its details and an Update
// button that opens Script Update for that script.
import Box from '@mui/material/Box';
import Button from '@mui/material/Button';
import Paper from '@mui/material/Paper';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Tooltip from '@mui/material/Tooltip';
import Typography from '@mui/material/Typography';
import InfoOutlinedIcon from '@mui/icons-material/InfoOutlined';
import { ROLE_ADMIN } from '../../../core/auth/roles';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { uiActions } from '../../../core/shell/uiSlice';
import type { RootState } from '../../../core/store/appThunk';
import { useAppDispatch, useAppSelector } from '../../../core/store/hooks';
import { SCRIPT_TYPES, type ScriptType } from '../genAppRules';
import { UPDATE_SCRIPT_ACTION } from '../action/actionName';
import { scriptUpdateActions } from '../action/scriptUpdateSlice';

export interface ScriptStats {
  configured?: string;
  path?: string;
  file_type?: string;
  size_readable?: string;
  size_bytes?: number | string;
}

interface GenAppProperties {
  ark_id: { arkApp: string; arkType: string };
  action_script_stats: Partial<Record<ScriptType, ScriptStats>>;
}

export function isGenAppProperties(record: Record<string, unknown> | undefined): record is Record<string, unknown> & GenAppProperties {
  const id = record?.ark_id as { arkApp?: unknown; arkType?: unknown } | undefined;
  const stats = record?.action_script_stats;
  return id?.arkApp === 'gen' && id?.arkType === 'app' && typeof stats === 'object' && stats !== null;
}

const adminOnPrimarySelector = (state: RootState) =>
  state.user.credentials[state.user.primarySystemName ?? '']?.role === ROLE_ADMIN;

function Row({ labelKey, id, value, shaded = false }: { labelKey: string; id: string; value: string; shaded?: boolean }) {
  return (
    <TableRow sx={shaded ? { bgcolor: 'action.hover' } : undefined}>
      <TableCell component="th" scope="row" sx={{ width: '35%', fontWeight: 'bold' }}><Message id={labelKey} elementId={`${id}Label`} /></TableCell>
      <TableCell id={id} sx={{ wordBreak: 'break-all' }}>{value}</TableCell>
    </TableRow>
  );
}

function ScriptBox({ type, stats, canUpdate, onUpdate }: { type: ScriptType; stats: ScriptStats; canUpdate: boolean; onUpdate: () => void }) {
  const msg = useMessageText();
  const id = `genAppScript-${type}`;
  const notConfigured = stats.configured === 'No';
  return (
    <Paper variant="outlined" id={id} className="genAppScriptBox" data-type={type} sx={{ p: 1, mb: 1 }}>
      <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
        <Typography sx={{ fontWeight: 'bold' }}>{type}</Typography>
        <Tooltip title={msg(`GenApp_Tips_Desc_${type}`)}>
          <InfoOutlinedIcon fontSize="small" color="action" aria-label={msg(`GenApp_Tips_Desc_${type}`)} />
        </Tooltip>
        <Box sx={{ flexGrow: 1 }} />
        <Button id={`${id}-update`} size="small" variant="outlined" disabled={!canUpdate} onClick={onUpdate}>
          <Message id="GenApp_UpdateScriptButton" elementId={`${id}-updateLabel`} />
        </Button>
      </Box>
      <Table size="small">
        <TableBody>
          <Row labelKey="GenApp_Configured" id={`${id}-configured`} value={String(stats.configured ?? '')} shaded={notConfigured} />
          {!notConfigured && (
            <>
              <Row labelKey="GenApp_Location" id={`${id}-path`} value={String(stats.path ?? '')} />
              <Row labelKey="GenApp_TypeDetected" id={`${id}-file_type`} value={String(stats.file_type ?? '')} />
              <Row
                labelKey="GenApp_Size"
                id={`${id}-size`}
                value={msg('GenApp_SizeValue', { size: String(stats.size_readable ?? ''), bytes: String(stats.size_bytes ?? '') })}
              />
            </>
          )}
        </TableBody>
      </Table>
    </Paper>
  );
}

export function GenAppPropertiesPanel({ kitProperties }: { kitProperties: Record<string, unknown>; tag: string }) {
  const dispatch = useAppDispatch();
  const canUpdate = useAppSelector(adminOnPrimarySelector);
  if (!isGenAppProperties(kitProperties)) {
    return (
      <Typography id="genAppUnexpectedProperties" sx={{ wordBreak: 'break-all' }}>
        <Message id="UnexpectedProperties" />
        {` ${JSON.stringify(kitProperties)}`}
      </Typography>
    );
  }
  const openUpdate = (type: ScriptType) => {
    dispatch(scriptUpdateActions.setFormValue({ script_type: type }));
    dispatch(uiActions.setPropertiesModalOpen({ resourceAction: true, resourceActionType: UPDATE_SCRIPT_ACTION }));
  };
  return (
    <Box id="genAppPropertiesPanel">
      <Typography variant="h6" sx={{ mb: 1 }}><Message id="GenApp_Configuration" /></Typography>
      {SCRIPT_TYPES.map((type) => (
        <ScriptBox
          key={type}
          type={type}
          stats={kitProperties.action_script_stats[type] ?? {}}
          canUpdate={canUpdate}
          onUpdate={() => openUpdate(type)}
        />
      ))}
    </Box>
  );
}
