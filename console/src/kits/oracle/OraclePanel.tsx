// The Oracle database panel: the node's warning alone while it reports one (the details cannot
// be read), otherwise the configuration rows.
import Alert from '@mui/material/Alert';
import { shapePanel } from '../shape/properties/ShapePanel';
import { isKitRecord, UnexpectedProperties } from '../shape';
import { ORACLE_SHAPE } from './oracleShape';

const ConfigurationPanel = shapePanel(ORACLE_SHAPE);

export function OraclePanel({ kitProperties, tag }: { kitProperties: Record<string, unknown>; tag: string }) {
  if (!isKitRecord(ORACLE_SHAPE.id, kitProperties)) return <UnexpectedProperties properties={kitProperties} />;
  const warning = kitProperties.warning;
  if (warning !== null && warning !== undefined) {
    return <Alert id="oraclePropertiesWarning" severity="warning">{String(warning)}</Alert>;
  }
  return <ConfigurationPanel kitProperties={kitProperties} tag={tag} />;
}
