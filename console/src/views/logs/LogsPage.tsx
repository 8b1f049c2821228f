// Route "/logs[/:node]": the tail of the selected server's log, filtered, and saved as a file.
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import IconButton from '@mui/material/IconButton';
import InputAdornment from '@mui/material/InputAdornment';
import MenuItem from '@mui/material/MenuItem';
import TextField from '@mui/material/TextField';
import Tooltip from '@mui/material/Tooltip';
import ClearIcon from '@mui/icons-material/Clear';
import SaveAltIcon from '@mui/icons-material/SaveAlt';
import SearchIcon from '@mui/icons-material/Search';
import { useEffect, useMemo, useState } from 'react';
import { primarySystemNameSelector } from '../../core/auth/userSelectors';
import { Message } from '../../core/i18n/Message';
import { useMessageText } from '../../core/i18n/useMessageText';
import { PageHeader } from '../../core/shell/header/PageHeader';
import { refreshUpdateTime } from '../../core/shell/uiSlice';
import { useAppDispatch, useAppSelector } from '../../core/store/hooks';
import { allSystemsSelector, loadingSelector, logSelector } from '../../core/store/qv/qvSelectors';
import { fetchAllSystems, fetchLogs } from '../../core/store/qv/qvThunks';
import { ServerSelector } from '../server/ServerSelector';
import { useSelectedServer } from '../server/useSelectedServer';
import { DEFAULT_FONT_SIZE, DEFAULT_LINE_COUNT, FONT_SIZES, LINE_COUNTS, filterLog, logFileName } from './logText';
import { saveText } from './saveText';

export function LogsPage() {
  const dispatch = useAppDispatch();
  const msg = useMessageText();
  const { selected, servers, select } = useSelectedServer();
  const primary = useAppSelector(primarySystemNameSelector);
  const systems = useAppSelector(allSystemsSelector);
  const loading = useAppSelector(loadingSelector);
  const stored = useAppSelector(logSelector)[selected];
  const [lines, setLines] = useState(DEFAULT_LINE_COUNT);
  const [fontSize, setFontSize] = useState(DEFAULT_FONT_SIZE);
  const [filter, setFilter] = useState('');
  const authenticated = servers.includes(selected);

  useEffect(() => {
    dispatch(refreshUpdateTime());
  }, [dispatch]);

  useEffect(() => {
    if (selected && authenticated) void dispatch(fetchLogs({ server: selected, lines }));
    // Only an authenticated server is asked; a sign-in completing does not refetch by itself.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [systems, selected, lines, dispatch]);

  const shown = useMemo(() => filterLog(typeof stored === 'string' ? stored : '', filter), [stored, filter]);

  const refresh = async () => {
    await dispatch(fetchAllSystems(primary));
    dispatch(refreshUpdateTime());
  };

  return (
    <>
      <PageHeader titleKeys={['Logs']} onRefresh={() => void refresh()} />
      <ServerSelector servers={servers} value={selected} onChange={select} />
      {selected && (
        <Box id="logPanel" sx={{ border: 1, borderColor: 'divider', borderRadius: 1, maxHeight: 'calc(100vh - 260px)', overflow: 'auto' }}>
          <Box
            id="logToolbar"
            sx={{ position: 'sticky', top: 0, zIndex: 1, bgcolor: 'background.paper', display: 'flex', flexWrap: 'wrap', alignItems: 'center', gap: 2, p: 1, borderBottom: 1, borderColor: 'divider' }}
          >
            <TextField
              id="logFilter"
              size="small"
              value={filter}
              placeholder={msg('Filter')}
              onChange={(event) => setFilter(event.target.value)}
              slotProps={{
                htmlInput: { 'aria-label': msg('Filter') },
                input: {
                  startAdornment: <InputAdornment position="start"><SearchIcon /></InputAdornment>,
                  endAdornment: filter !== '' && (
                    <InputAdornment position="end">
                      <IconButton id="clearLogFilter" size="small" aria-label={msg('ClearFilter')} onClick={() => setFilter('')}>
                        <ClearIcon fontSize="small" />
                      </IconButton>
                    </InputAdornment>
                  ),
                },
              }}
            />
            <Box sx={{ flexGrow: 1 }} />
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
              <span><Message id="FontSize" elementId="fontSizeLabel" />:</span>
              <TextField
                select size="small" id="logFontSize" value={fontSize} onChange={(event) => setFontSize(Number(event.target.value))}
                slotProps={{ select: { labelId: 'fontSizeLabel' } }}
              >
                {FONT_SIZES.map((size) => <MenuItem key={size} value={size} data-value={size}>{size}</MenuItem>)}
              </TextField>
            </Box>
            <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
              <span><Message id="Lines" elementId="lineCountLabel" />:</span>
              <TextField
                select size="small" id="logLineCount" value={lines} onChange={(event) => setLines(Number(event.target.value))}
                slotProps={{ select: { labelId: 'lineCountLabel' } }}
              >
                {LINE_COUNTS.map((count) => <MenuItem key={count} value={count} data-value={count}>{count}</MenuItem>)}
              </TextField>
            </Box>
            <Tooltip title={msg('SaveLog')}>
              <span>
                <IconButton
                  id="saveLogButton"
                  aria-label={msg('SaveLog')}
                  disabled={shown === ''}
                  onClick={() => saveText(shown, logFileName(selected, new Date()))}
                >
                  <SaveAltIcon />
                </IconButton>
              </span>
            </Tooltip>
          </Box>
          <Box id="logLines" sx={{ p: 1, fontFamily: 'monospace' }}>
            {shown !== '' ? (
              shown.split('\r\n').map((line, index) => (
                <Box key={index} className="logLine" sx={{ fontSize, m: '0.5em', wordBreak: 'break-all' }}>{line}</Box>
              ))
            ) : (
              !loading && <Alert id="noDataAvailable" severity="info"><Message id="NoDataAvailable" /></Alert>
            )}
          </Box>
        </Box>
      )}
    </>
  );
}
